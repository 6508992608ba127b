#pragma once

#include "app/instance/handover.h"

#include <QObject>
#include <QString>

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

signals:
    // A URL or file path handed over by a later process.
    void requestReceived(const QString &request);

private:
    void accept();
    void read(QLocalSocket *socket);

    Log &m_log;
    QLocalServer *m_server;
};

} // namespace keft
