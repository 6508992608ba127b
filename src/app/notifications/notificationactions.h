#pragma once

#include "exchange/notifications/notifier.h"

#include <QObject>
#include <QString>

#include <functional>
#include <memory>

namespace keft {

class InvoiceNotifications;
class MainWindow;
class NotificationSchedule;
class Session;

// Reminders of documents, plugged into the main window: the notification sheet, the schedule that delivers them
// (those that fell due while Keft was closed at the next start), and the click on one, which brings the window
// up and narrows the list to its document.
class NotificationActions : public QObject
{
    Q_OBJECT
public:
    using NotifierFactory = std::function<std::unique_ptr<Notifier>()>;

    // `scheduleFile` keeps the schedule between runs; `makeNotifier` connects to the desktop's notification
    // service when the schedule starts; `showMainWindow` brings the main window to the front.
    NotificationActions(MainWindow &window, Session &session, QString scheduleFile, NotifierFactory makeNotifier,
                        std::function<void()> showMainWindow, QObject *parent = nullptr);
    ~NotificationActions() override;

    // Reads the schedule and delivers what is due; later calls do nothing.
    void start();
    void openNotificationSheet();
    // The user clicked the notification of the document `uniqueID`.
    void didActivateNotification(const QString &uniqueID);
    // Narrows the main list to that document, selected, with the filter button glowing.
    void filterForInvoice(const QString &uniqueID);

    NotificationSchedule *schedule() const { return m_schedule.get(); }

private:
    MainWindow &m_window;
    Session &m_session;
    QString m_scheduleFile;
    NotifierFactory m_makeNotifier;
    std::function<void()> m_showMainWindow;
    std::unique_ptr<Notifier> m_notifier;
    std::unique_ptr<NotificationSchedule> m_schedule;
    std::unique_ptr<InvoiceNotifications> m_notifications;
};

} // namespace keft
