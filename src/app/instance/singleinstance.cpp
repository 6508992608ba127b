#include "app/instance/singleinstance.h"

#include "app/instance/instancesocket.h"
#include "records/services/log.h"

#include <QFile>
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
    if (m_server->serverError() == QAbstractSocket::AddressInUseError
        && !instancesocket::send({}, QFile::encodeName(path).toStdString())) {
        QLocalServer::removeServer(path);
        if (m_server->listen(path))
            return true;
    }
    m_log.line(QStringLiteral("cannot listen on %1: %2").arg(path, m_server->errorString()));
    return false;
}

void SingleInstance::stopListening()
{
    m_server->close();
}

void SingleInstance::startDelivering()
{
    m_receiverReady = true;
    QMetaObject::invokeMethod(this, &SingleInstance::deliver, Qt::QueuedConnection);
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
    const bool idle = m_pending.isEmpty();
    while (socket->canReadLine())
        m_pending << QString::fromUtf8(socket->readLine()).chopped(1);
    // Delivered from the event loop, not from inside the socket's signal: a request may run a modal alert, whose
    // loop deletes the socket once its peer has gone, while this function and the socket's own code still use it.
    if (idle && !m_pending.isEmpty())
        QMetaObject::invokeMethod(this, &SingleInstance::deliver, Qt::QueuedConnection);
}

void SingleInstance::deliver()
{
    // One at a time, in the order they came: what arrives while a request's alert is open waits for its answer.
    if (m_delivering || !m_receiverReady)
        return;
    m_delivering = true;
    while (!m_pending.isEmpty()) {
        const QString request = m_pending.takeFirst();
        if (request.isEmpty())
            emit reopenRequested();
        else
            emit requestReceived(request);
    }
    m_delivering = false;
}

} // namespace keft
