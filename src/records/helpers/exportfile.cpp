#include "records/helpers/exportfile.h"

#include "records/backup/recordfiles.h"

#include <QFileInfo>
#include <QTemporaryFile>

namespace keft {

bool writeExportFile(const QString &path, const QByteArray &bytes, FileMode mode, QString *error)
{
    const QFileInfo target(path);
    if (bytes.isEmpty() || target.exists() || target.isSymLink())
        return writeFileAtomically(path, bytes, mode, error);
    // Made in the target's folder, so that the rename stays on one file system; the rename never replaces a file,
    // so one that appeared meanwhile is replaced the careful way.
    QTemporaryFile file(target.absolutePath() + QStringLiteral("/.keft-export-XXXXXX"));
    if (!file.open() || !applyFileMode(file, mode) || file.write(bytes) != bytes.size()) {
        if (error)
            *error = file.errorString();
        return false;
    }
    if (file.rename(path)) {
        // Qt would otherwise remove the file at its new name when `file` goes, as it does with a temporary one.
        file.setAutoRemove(false);
        return true;
    }
    if (QFileInfo::exists(path) || QFileInfo(path).isSymLink())
        return writeFileAtomically(path, bytes, mode, error);
    if (error)
        *error = file.errorString();
    return false;
}

} // namespace keft
