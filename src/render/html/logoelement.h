#pragma once

#include <QString>

namespace keft {

class UserDefaults;

// While the setting `prefsLogo` holds image data, writes it as PNG to "Logo.png" in the working folder, where the
// HTML engine reads it through a file URL, and returns the <img> element that shows it. The file is written on
// every build, whether or not the design shows the logo, so it always matches the setting. Without a logo returns
// the hint asking for one. Data that is no image writes nothing but still gets the element. A failed write is only
// logged: the page renders without its logo.
QString prepareLogoElement(const UserDefaults &settings, const QString &workingFolder);

} // namespace keft
