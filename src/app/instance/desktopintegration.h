#pragma once

#include <QString>

namespace keft {

class Log;

// The desktop learns of Keft through files in the user's data folder: the desktop entry that handles "keft" links
// (applications/com.zembrova.Keft.desktop, started as `executable`) and the MIME type of ".keft" files
// (mime/packages/com.zembrova.Keft.xml). Written when missing or changed; then the MIME database is updated and
// Keft made the default handler of both with `xdg-mime`. False when a file could not be written.
bool installDesktopIntegration(const QString &dataHome, const QString &executable, Log &log);

// True for an installed Keft: its package's desktop entry and MIME type already tell the desktop of it, and a second
// entry in the user's data folder would shadow the installed one and outlive its removal. Installed, the application
// (in `applicationFolder`) lies in a folder of its own, away from the launcher; in a build folder the two lie side by
// side and the entry is the user's to write.
bool installedDesktopEntryExists(const QString &applicationFolder);

inline const QString kDesktopEntryName = QStringLiteral("com.zembrova.Keft.desktop");

} // namespace keft
