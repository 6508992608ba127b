#pragma once

#include <QObject>
#include <QString>
#include <QStringList>

class QLocalServer;
class QLocalSocket;

namespace keft {

class Log;

// One Keft per user: the first process listens on a socket in the user's runtime folder; a later one hands its
// URLs and file paths over and ends. Only the user's own processes are heard.
class SingleInstance : public QObject
{
    Q_OBJECT
public:
    explicit SingleInstance(Log &log, QObject *parent = nullptr);

    // "$XDG_RUNTIME_DIR/com.zembrova.Keft.socket" (the temporary folder when the variable is unset).
    static QString socketPath();

    // Sends `requests` to a running instance; false when none answers.
    static bool handOver(const QStringList &requests, const QString &path = socketPath());

    // Listens for later processes; a socket left behind by an ended run is replaced.
    bool listen(const QString &path = socketPath());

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
