#pragma once

#include <QString>

namespace keft {

class Log;

// The desktop learns of Keft through files in the user's data folder: the desktop entry that handles "keft" links
// (applications/com.zembrova.Keft.desktop, started as `executable`) and the MIME type of ".keft" files
// (mime/packages/com.zembrova.Keft.xml). Written when missing or changed; then the MIME database is updated and
// Keft made the default handler of both with `xdg-mime`. False when a file could not be written.
bool installDesktopIntegration(const QString &dataHome, const QString &executable, Log &log);

inline const QString kDesktopEntryName = QStringLiteral("com.zembrova.Keft.desktop");

} // namespace keft
