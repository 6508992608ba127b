/*
 * Puts document reminders into the main window: the sheet that sets one up, the schedule that
 * delivers them, and the click on a delivered one. Nothing is built until start runs: it makes the
 * notifier, then the schedule, then InvoiceNotifications, because each later one holds references
 * to the ones before it. Opening the sheet always calls start first, so the sheet never gets a
 * missing InvoiceNotifications. A click on a notification brings the window up and, after a delay,
 * narrows the list to that document.
 */
#include "app/notifications/notificationactions.h"

#include "app/mainwindow.h"
#include "app/notifications/notificationsheet.h"
#include "exchange/notifications/invoicenotifications.h"
#include "exchange/notifications/notificationschedule.h"
#include "records/filter/listfilter.h"
#include "records/session/session.h"

#include <QAction>

namespace keft {

namespace {

// The wait between a click and the narrowing, as on a launch from a notification: the window is up first.
constexpr double kNarrowingDelay = 1.3;

} // namespace

// Only stores its arguments; the notifier, schedule and notifications wait for start.
NotificationActions::NotificationActions(MainWindow &window, Session &session, QString scheduleFile,
                                         NotifierFactory makeNotifier, std::function<void()> showMainWindow,
                                         QObject *parent)
    : QObject(parent)
    , m_window(window)
    , m_session(session)
    , m_scheduleFile(std::move(scheduleFile))
    , m_makeNotifier(std::move(makeNotifier))
    , m_showMainWindow(std::move(showMainWindow))
{
    // The window's notification action opens the sheet through this object, which starts the
    // schedule if needed.
    connect(window.actions().action(ActionId::openNotificationSheet), &QAction::triggered, this,
            &NotificationActions::openNotificationSheet);
}

NotificationActions::~NotificationActions() = default;

void NotificationActions::start()
{
    // m_schedule is set only at the end of a first call, so it marks whether start already ran.
    if (m_schedule)
        return;
    const Services &services = m_session.services();
    m_notifier = m_makeNotifier();
    // Connected before the schedule starts, so a click on any notification it delivers reaches
    // didActivateNotification.
    connect(m_notifier.get(), &Notifier::activated, this, &NotificationActions::didActivateNotification);
    m_schedule = std::make_unique<NotificationSchedule>(m_scheduleFile, services.clock, *m_notifier, services.alerts,
                                                        services.log);
    m_notifications = std::make_unique<InvoiceNotifications>(m_session, *m_schedule, *m_notifier);
    m_schedule->start();
}

void NotificationActions::openNotificationSheet()
{
    m_window.commitEditing();
    // openNotificationSheet below dereferences m_notifications, which exists only after start.
    start();
    NotificationSheet::openNotificationSheet(*m_notifications, &m_window);
}

void NotificationActions::didActivateNotification(const QString &uniqueID)
{
    m_showMainWindow();
    // uniqueID is captured by value because the reference argument need not outlive this call; the
    // narrowing runs kNarrowingDelay (1.3) later.
    m_session.services().scheduler.schedule(kNarrowingDelay, [this, uniqueID] { filterForInvoice(uniqueID); }, this);
}

void NotificationActions::filterForInvoice(const QString &uniqueID)
{
    // Edits in progress are committed before the list is narrowed to the document.
    m_window.commitEditing();
    keft::filterForInvoice(m_session, uniqueID);
    m_window.showFilterImage(selectFilter(m_session.filterTag()));
}

} // namespace keft
