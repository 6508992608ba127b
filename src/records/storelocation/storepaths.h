#pragma once

#include <QString>

namespace keft::storepaths {

inline const QString kStoreFileName = QStringLiteral("Keft.zdat");

// The application files folder under the home folder (not created here).
QString applicationFilesFolder(const QString &home);
// "Library/Containers/com.zembrova.Keft" under the home folder.
QString containerFolder(const QString &home);
QString freeEditionSettingsFile(const QString &home);
QString freeEditionStoreFile(const QString &home);
// The store file the settings name: the custom folder's when `useCustomPath` is on, else the application files
// folder's. Empty when `useCustomPath` is on without an absolute folder.
QString storeFileFor(bool useCustomPath, const QString &customFolder, const QString &home);
// Whether two paths name the same file, however they are written (".", "..", doubled or trailing slashes, links).
bool sameFile(const QString &a, const QString &b);
// The store file and its two companions.
QStringList storeFiles(const QString &storeFile);

} // namespace keft::storepaths
