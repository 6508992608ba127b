#pragma once

#include <QString>

namespace keft {

class UserDefaults;

// "Logo.png" in the working folder: the HTML engine reads the logo from there through a file URL.
QString logoFilePath(const QString &workingFolder);

// While the setting `prefsLogo` holds image data, writes it as PNG to the logo file (on every build, whether or
// not the design shows the logo, so the file always matches the setting) and returns the <img> element that
// shows it; without a logo returns the hint asking for one. Data that is no image writes nothing but still gets
// the element. A failed write is only logged: the page renders without its logo.
QString prepareLogoElement(const UserDefaults &settings, const QString &workingFolder);

} // namespace keft
