/*
 * Derives the store's paths from the home folder and the location settings, and compares paths in
 * canonical form. Only canonical reads the disk: it resolves the existing folder of a path.
 */
#include "records/storelocation/storepaths.h"

#include <QDir>
#include <QFileInfo>
#include <QStringList>

namespace keft::storepaths {

QString containerFolder(const QString &home)
{
    return QDir(home).filePath(QStringLiteral("Library/Containers/com.zembrova.Keft"));
}

QString applicationFilesFolder(const QString &home)
{
    return QDir(containerFolder(home))
        .filePath(QStringLiteral("Data/Library/Application Support/com.zembrova.Keft"));
}

QString freeEditionSettingsFile(const QString &home)
{
    return QDir(home).filePath(QStringLiteral(
        "Library/Containers/com.zembrova.Keft-free/Data/Library/Preferences/com.zembrova.Keft-free.plist"));
}

QString freeEditionStoreFile(const QString &home)
{
    return QDir(home).filePath(QStringLiteral("Library/Containers/com.zembrova.Keft-free/Data/Library/"
                                              "Application Support/com.zembrova.Keft-free/Keft-free.zdat"));
}

QString storeFileFor(bool useCustomPath, const QString &customFolder, const QString &home)
{
    // No folder, or one relative to wherever the program happened to start, names no place for the store.
    if (useCustomPath && (customFolder.isEmpty() || QDir::isRelativePath(customFolder)))
        return {};
    // Example: custom on with "/data" gives "/data/" followed by kStoreFileName; custom off gives
    // the same name inside applicationFilesFolder.
    const QString folder = useCustomPath ? customFolder : applicationFilesFolder(home);
    return QDir(folder).filePath(kStoreFileName);
}

static QString canonical(const QString &path)
{
    const QFileInfo info(path);
    // A file that does not exist yet still has a folder that may.
    const QString folder = QFileInfo(info.absolutePath()).canonicalFilePath();
    // When the folder does not exist either, canonicalFilePath is empty and the cleaned absolute
    // path is used instead. So "/a/./b/../f" still equals "/a/f", though links are then not
    // resolved.
    const QString base = folder.isEmpty() ? QDir::cleanPath(info.absolutePath()) : folder;
    return QDir(base).filePath(info.fileName());
}

bool sameFile(const QString &a, const QString &b)
{
    return canonical(a) == canonical(b);
}

QStringList storeFiles(const QString &storeFile)
{
    return {storeFile, storeFile + QStringLiteral("-shm"), storeFile + QStringLiteral("-wal")};
}

} // namespace keft::storepaths
