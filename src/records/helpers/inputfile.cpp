/*
 * Reads a named regular file through one raw descriptor. open() opens it without blocking and
 * checks, through fstat on that same descriptor, that it is a regular file. It then keeps the
 * descriptor and the size it found. readAll() and copyTo() both read from the descriptor's current
 * position, and every failure stores a message that errorString() returns. readInputFile runs open
 * and readAll in that order for a single read, and only the destructor closes the kept descriptor.
 */
#include "records/helpers/inputfile.h"

#include "records/helpers/localizedstring.h"

#include <QFile>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace keft {

namespace {

QString systemError()
{
    // errno must be read right after the failing call, so each caller builds this message before
    // any other system call, such as close, can overwrite it.
    return QString::fromLocal8Bit(std::strerror(errno));
}

ssize_t readSome(int fd, char *buffer, size_t size)
{
    // A read that a signal interrupts before any data arrives is retried. Other errors and end of
    // file (0) go back to the caller unchanged.
    ssize_t n;
    do
        n = ::read(fd, buffer, size);
    while (n < 0 && errno == EINTR);
    return n;
}

bool writeAll(int fd, const char *data, ssize_t size)
{
    // write may accept fewer bytes than asked, so the loop advances by what was taken. A return of
    // 0 counts as failure, so the loop cannot spin without progress.
    while (size > 0) {
        const ssize_t n = ::write(fd, data, size_t(size));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return false;
        data += n;
        size -= n;
    }
    return true;
}

} // namespace

InputFile::~InputFile()
{
    if (m_fd >= 0)
        ::close(m_fd);
}

bool InputFile::failed(const QString &error)
{
    m_error = error;
    return false;
}

bool InputFile::open(const QString &path)
{
    m_path = path;
    // O_NONBLOCK: a pipe opens at once instead of waiting for a writer; it is refused below, before any read.
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0)
        return failed(systemError());
    struct stat info;
    const bool examined = ::fstat(fd, &info) == 0;
    // When fstat itself failed, its system message is reported. Otherwise the descriptor is a
    // folder, pipe, device or the like, and it is refused. The message is built before close so
    // that errno still describes fstat.
    if (!examined || !S_ISREG(info.st_mode)) {
        const QString error = examined ? localizedString("%1 is not a file.").arg(path) : systemError();
        ::close(fd);
        return failed(error);
    }
    m_fd = fd;
    m_size = qint64(info.st_size);
    return true;
}

bool InputFile::readAll(qint64 limit, QByteArray *bytes)
{
    // Without a descriptor, the message left by the failed open is kept and repeated.
    if (m_fd < 0)
        return failed(m_error);
    // Read by the size found, one byte more to learn whether the file grew past the limit since.
    QByteArray content(qMin(m_size, limit) + 1, Qt::Uninitialized);
    qint64 filled = 0;
    for (;;) {
        // Example: with m_size 10 and limit 100, the buffer starts at 11. If all 11 bytes arrive,
        // 11 is not above 100, so the buffer grows to min(22, 101). Once a full buffer of limit +
        // 1 bytes has been read, the file is over the limit.
        if (filled == content.size()) {
            if (filled > limit)
                return failed(localizedString("The file %1 is too large.").arg(m_path));
            content.resize(qMin(filled * 2, limit + 1));
        }
        const ssize_t n = readSome(m_fd, content.data() + filled, size_t(content.size() - filled));
        if (n < 0)
            return failed(systemError());
        if (n == 0)
            break;
        filled += n;
    }
    // Drops the unused tail of the buffer, so the result is exactly the bytes read.
    content.truncate(filled);
    *bytes = std::move(content);
    return true;
}

bool InputFile::copyTo(const QString &target)
{
    if (m_fd < 0)
        return failed(m_error);
    const QByteArray name = QFile::encodeName(target);
    // O_EXCL makes the open fail when anything already exists at `target`, so no existing file is
    // overwritten.
    const int out = ::open(name.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    if (out < 0)
        return failed(systemError());
    char buffer[1 << 16];
    bool ok = true;
    for (;;) {
        const ssize_t n = readSome(m_fd, buffer, sizeof buffer);
        if (n <= 0) {
            ok = n == 0;
            break;
        }
        if (!writeAll(out, buffer, n)) {
            ok = false;
            break;
        }
    }
    // The read or write error is captured before close runs. A close failure is reported only when
    // the copy had succeeded, and a failed copy removes the partial target.
    if (!ok)
        m_error = systemError();
    if (::close(out) != 0 && ok) {
        ok = false;
        m_error = systemError();
    }
    if (!ok)
        ::unlink(name.constData());
    return ok;
}

bool readInputFile(const QString &path, qint64 limit, QByteArray *bytes, QString *error)
{
    InputFile file;
    if (file.open(path) && file.readAll(limit, bytes))
        return true;
    if (error)
        *error = file.errorString();
    return false;
}

} // namespace keft
