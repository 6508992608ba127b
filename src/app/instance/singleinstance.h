#pragma once

#include "app/instance/handover.h"

#include <QObject>
#include <QString>
#include <QStringList>

class QLocalServer;
class QLocalSocket;

namespace keft {

class Log;

// One Keft per user: the first process listens on a socket in the user's runtime folder; a later one hands its
// URLs and file paths over (handOverRequests) and ends. Only the user's own processes are heard.
class SingleInstance : public QObject
{
    Q_OBJECT
public:
    explicit SingleInstance(Log &log, QObject *parent = nullptr);

    // Listens for later processes (handOverRequests); a socket left behind by an ended run is replaced.
    bool listen(const QString &path = instanceSocketPath());
    // The run ends: later starts become the first again.
    void stopListening();
    // Requests are kept from the moment of listen() and signalled from now on, in the order they came: a start
    // that handed over while the store was opening must not lose its request to a signal nobody heard yet.
    void startDelivering();

signals:
    // A URL or file path handed over by a later process.
    void requestReceived(const QString &request);
    // A later process was started with nothing to hand over: the user asks for Keft again.
    void reopenRequested();

private:
    void accept();
    void read(QLocalSocket *socket);
    void deliver();

    Log &m_log;
    QLocalServer *m_server;
    QStringList m_pending;
    bool m_delivering = false;
    bool m_receiverReady = false;
};

} // namespace keft
