#include "records/helpers/privatefiles.h"

#include <QDir>
#include <QFile>
#include <QFileDevice>
#include <QFileInfo>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace keft {

namespace {

// The umask is read from the kernel's status of the process: umask(2) reads it only by setting another, and a
// wider mask set for that moment would widen the files that other threads create meanwhile.
mode_t currentUmask()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (status.open(QIODevice::ReadOnly)) {
        for (const QByteArray &line : status.readAll().split('\n')) {
            bool ok = false;
            const uint mask = line.startsWith("Umask:") ? line.mid(6).trimmed().toUInt(&ok, 8) : 0;
            if (ok)
                return mode_t(mask & 0777);
        }
    }
    // Without /proc: for the moment it takes, the mask of private files, so no file made meanwhile is wider.
    const mode_t mask = ::umask(0077);
    ::umask(mask);
    return mask;
}

mode_t modeFor(FileMode mode)
{
    return mode == FileMode::Private ? 0600 : (0666 & ~currentUmask());
}

} // namespace

bool applyFileMode(QFileDevice &file, FileMode mode)
{
    return file.handle() >= 0 && ::fchmod(file.handle(), modeFor(mode)) == 0;
}

bool applyFileMode(const QString &path, FileMode mode)
{
    return ::chmod(QFile::encodeName(path).constData(), modeFor(mode)) == 0;
}

} // namespace keft

namespace keft::privatefiles {

bool makeFolder(const QString &folder)
{
    const QString path = QDir::cleanPath(QFileInfo(folder).absoluteFilePath());
    if (QFileInfo(path).isDir())
        return true;
    const QString parent = QFileInfo(path).absolutePath();
    if (parent != path && !makeFolder(parent))
        return false;
    if (::mkdir(QFile::encodeName(path).constData(), 0700) == 0 || errno == EEXIST)
        return QFileInfo(path).isDir();
    return false;
}

void createFile(const QString &file)
{
    const int fd = ::open(QFile::encodeName(file).constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    if (fd >= 0)
        ::close(fd);
}

} // namespace keft::privatefiles
