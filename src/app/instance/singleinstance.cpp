#include "app/instance/singleinstance.h"

#include "records/services/log.h"

#include <QDir>
#include <QLocalServer>
#include <QLocalSocket>
#include <QStandardPaths>

#include <sys/socket.h>
#include <unistd.h>

namespace keft {

namespace {

// A hand-over holds a few links; anything longer is no request of ours.
constexpr qint64 kMaxMessageBytes = 256 * 1024;
constexpr int kTimeoutMs = 2000;

bool peerIsThisUser(const QLocalSocket &socket)
{
    ucred credentials{};
    socklen_t length = sizeof credentials;
    return getsockopt(int(socket.socketDescriptor()), SOL_SOCKET, SO_PEERCRED, &credentials, &length) == 0
           && credentials.uid == getuid();
}

} // namespace

SingleInstance::SingleInstance(Log &log, QObject *parent) : QObject(parent), m_log(log), m_server(new QLocalServer(this))
{
    m_server->setSocketOptions(QLocalServer::UserAccessOption);
    connect(m_server, &QLocalServer::newConnection, this, &SingleInstance::accept);
}

QString SingleInstance::socketPath()
{
    QString folder = qEnvironmentVariable("XDG_RUNTIME_DIR");
    if (folder.isEmpty())
        folder = QDir::tempPath();
    return QDir(folder).filePath(QStringLiteral("com.zembrova.Keft.socket"));
}

bool SingleInstance::handOver(const QStringList &requests, const QString &path)
{
    QLocalSocket socket;
    socket.connectToServer(path);
    if (!socket.waitForConnected(kTimeoutMs))
        return false;
    for (const QString &request : requests)
        socket.write(request.toUtf8() + '\n');
    socket.disconnectFromServer();
    return socket.state() == QLocalSocket::UnconnectedState || socket.waitForDisconnected(kTimeoutMs);
}

bool SingleInstance::listen(const QString &path)
{
    if (m_server->listen(path))
        return true;
    // Nobody answers on a socket that is there: an earlier run ended without removing it.
    if (m_server->serverError() == QAbstractSocket::AddressInUseError && !handOver({}, path)) {
        QLocalServer::removeServer(path);
        if (m_server->listen(path))
            return true;
    }
    m_log.line(QStringLiteral("cannot listen on %1: %2").arg(path, m_server->errorString()));
    return false;
}

void SingleInstance::accept()
{
    while (QLocalSocket *socket = m_server->nextPendingConnection()) {
        connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
        if (!peerIsThisUser(*socket)) {
            m_log.line(QStringLiteral("ignored a hand-over from another user"));
            socket->abort();
            continue;
        }
        connect(socket, &QLocalSocket::readyRead, this, [this, socket] { read(socket); });
        read(socket);
    }
}

void SingleInstance::read(QLocalSocket *socket)
{
    if (socket->bytesAvailable() > kMaxMessageBytes) {
        m_log.line(QStringLiteral("ignored an oversized hand-over"));
        socket->abort();
        return;
    }
    while (socket->canReadLine()) {
        const QString request = QString::fromUtf8(socket->readLine()).chopped(1);
        if (!request.isEmpty())
            emit requestReceived(request);
    }
}

} // namespace keft
