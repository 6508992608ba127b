#include "app/instance/handover.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QUrl>

#include <cerrno>
#include <cstring>
#include <sys/socket.h>
#include <sys/time.h>
#include <sys/un.h>
#include <unistd.h>

namespace keft {

namespace {

// A running Keft that does not take a connection in this time is stuck; the start then goes on as the first.
constexpr timeval kTimeout{2, 0};

bool sendAll(int socket, const QByteArray &bytes)
{
    for (qsizetype sent = 0; sent < bytes.size();) {
        const ssize_t n = ::send(socket, bytes.constData() + sent, size_t(bytes.size() - sent), MSG_NOSIGNAL);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return false;
        sent += n;
    }
    return true;
}

} // namespace

QString instanceSocketPath()
{
    QString folder = qEnvironmentVariable("XDG_RUNTIME_DIR");
    if (folder.isEmpty())
        folder = QDir::tempPath();
    return QDir(folder).filePath(QStringLiteral("com.zembrova.Keft.socket"));
}

QStringList filesToOpen(const QStringList &arguments)
{
    QStringList files;
    for (const QString &argument : arguments) {
        if (argument.startsWith(QLatin1Char('-')) || argument.startsWith(QLatin1String("keft:"), Qt::CaseInsensitive))
            continue;
        const QUrl url(argument);
        files << (url.isLocalFile() ? url.toLocalFile() : argument);
    }
    return files;
}

QStringList instanceRequests(const QStringList &arguments)
{
    QStringList requests;
    for (const QString &argument : arguments)
        if (argument.startsWith(QLatin1String("keft:"), Qt::CaseInsensitive))
            requests << argument;
    for (const QString &file : filesToOpen(arguments))
        requests << QFileInfo(file).absoluteFilePath();
    return requests;
}

bool handOverRequests(const QStringList &requests, const QString &path)
{
    const QByteArray name = QFile::encodeName(path);
    sockaddr_un address{};
    if (name.isEmpty() || size_t(name.size()) >= sizeof address.sun_path)
        return false;
    address.sun_family = AF_UNIX;
    std::memcpy(address.sun_path, name.constData(), size_t(name.size()));
    QByteArray message;
    for (const QString &request : requests)
        message += request.toUtf8() + '\n';

    const int socket = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (socket < 0)
        return false;
    // The send timeout bounds the connect as well, which waits while the listener's queue is full.
    const bool sent = ::setsockopt(socket, SOL_SOCKET, SO_SNDTIMEO, &kTimeout, sizeof kTimeout) == 0
                      && ::connect(socket, reinterpret_cast<const sockaddr *>(&address), sizeof address) == 0
                      && sendAll(socket, message);
    ::close(socket);
    return sent;
}

} // namespace keft
