#pragma once

#include "exchange/notifications/notifier.h"

#include <QObject>
#include <QTimer>

#include <vector>

namespace keft {

class Alerts;
class Clock;
class Log;

// The notifications waiting for their date, kept in a file of their own beside the settings so they outlive the
// run: due ones are delivered while Keft runs, and those that fell due while it was closed at its next start. One
// the desktop refuses stays in the file, the user is told, and it is offered again at the next start.
class NotificationSchedule : public QObject
{
    Q_OBJECT
public:
    NotificationSchedule(QString filePath, Clock &clock, Notifier &notifier, Alerts &alerts, Log &log,
                         QObject *parent = nullptr);

    // Reads the file and delivers what is due; later ones wait for their time.
    void start();
    // False when the schedule could not be stored.
    bool schedule(const InvoiceNotification &notification);
    // Delivers every notification whose date has come and forgets it; one the desktop refuses is kept for the
    // next start.
    void deliverDue();

    const std::vector<InvoiceNotification> &pending() const { return m_pending; }
    // Refused by the desktop in this run: kept in the file, not offered again before the next start.
    const std::vector<InvoiceNotification> &refused() const { return m_refused; }

    // "notifications.plist" in the folder of `settingsFile`.
    static QString filePathBeside(const QString &settingsFile);

private:
    bool store();
    void armTimer();

    QString m_filePath;
    Clock &m_clock;
    Notifier &m_notifier;
    Alerts &m_alerts;
    Log &m_log;
    QTimer m_timer;
    std::vector<InvoiceNotification> m_pending;
    std::vector<InvoiceNotification> m_refused;
};

} // namespace keft
