#include "app/instance/singleinstance.h"

#include "records/services/log.h"

#include <QLocalServer>
#include <QLocalSocket>

#include <sys/socket.h>
#include <unistd.h>

namespace keft {

namespace {

// A hand-over holds a few links; anything longer is no request of ours.
constexpr qint64 kMaxMessageBytes = 256 * 1024;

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

bool SingleInstance::listen(const QString &path)
{
    if (m_server->listen(path))
        return true;
    // Nobody answers on a socket that is there: an earlier run ended without removing it.
    if (m_server->serverError() == QAbstractSocket::AddressInUseError && !handOverRequests({}, path)) {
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
