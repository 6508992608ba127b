/*
 * Tests invoice notifications: proposing one from an invoice, warning before a second one,
 * scheduling through a plist file that survives a restart, refusing without a date or a
 * notification service, narrowing the invoice list on a click, and delivery over D-Bus.
 * NotificationFixture extends the session fixture with a recording notifier, a
 * NotificationSchedule stored in notifications.plist and driven by the fixture's clock, and
 * InvoiceNotifications joining session, schedule and notifier. A restart is simulated by building
 * a new NotificationSchedule on the same file and calling start(). The D-Bus test starts its own
 * dbus-daemon and answers from a fake server running on a second thread.
 */
#include "../records/sessionfixture.h"
#include "doubles/fixedclock.h"
#include "doubles/recordingnotifier.h"

#include "exchange/notifications/freedesktopnotifier.h"
#include "exchange/notifications/invoicenotifications.h"
#include "exchange/notifications/notificationschedule.h"
#include "records/store/record.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QMutex>
#include <QProcess>
#include <QSignalSpy>
#include <QTest>
#include <QThread>
#include <QTimeZone>

using namespace keft;

namespace {

// Dates in March 2025 in the system time zone, so they compare equal to the schedule's local
// times; local(13) is 13 March at 00:00.
QDateTime local(int day, int hour = 0, int minute = 0)
{
    return QDateTime(QDate(2025, 3, day), QTime(hour, minute), QTimeZone::systemTimeZone());
}

struct NotificationFixture : test::SessionFixture
{
    RecordingNotifier notifier;
    QString schedulePath = dir.filePath(QStringLiteral("notifications.plist"));
    // Declared before notifications, which is built from it; members are initialized in this
    // order.
    NotificationSchedule schedule{schedulePath, clock, notifier, alerts, log};
    InvoiceNotifications notifications{session, schedule, notifier};

    // Fills the fields a proposal reads: title and number make "Umbau - RE-4", the first address
    // line becomes the subtitle, and the due date is 10 March at 15:30.
    Record *addInvoice(const QString &uniqueID)
    {
        Record *document = addDocument(1);
        document->setValue(QStringLiteral("uniqueID"), uniqueID);
        document->setValue(QStringLiteral("title"), QStringLiteral("Umbau"));
        document->setValue(QStringLiteral("number"), QStringLiteral("RE-4"));
        document->setValue(QStringLiteral("address"), QStringLiteral("Firma GmbH\nStraße 1\n10115 Berlin"));
        document->setValue(QStringLiteral("due"), local(10, 15, 30));
        return document;
    }
};

// The notification service of a desktop, as far as Keft uses it: records Notify and answers with ids.
class FakeNotificationServer : public QObject
{
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.Notifications")
public:
    // The arguments of one Notify call, without the replaces id and the timeout, which the fake
    // ignores.
    struct Call
    {
        QString appName, icon, summary, body;
        QStringList actions;
        QVariantMap hints;
    };

    // Returns a copy taken under the lock, because Notify runs on the server thread while the test
    // reads.
    QList<Call> calls()
    {
        QMutexLocker lock(&m_mutex);
        return m_calls;
    }

public slots:
    uint Notify(const QString &appName, uint, const QString &icon, const QString &summary, const QString &body,
                const QStringList &actions, const QVariantMap &hints, int)
    {
        QMutexLocker lock(&m_mutex);
        m_calls.append({appName, icon, summary, body, actions, hints});
        // The first call returns 41 (one call + 40); the click in deliveredOverDBus sends 41 to
        // name that notification.
        return uint(m_calls.size() + 40);
    }
    QStringList GetCapabilities() { return {QStringLiteral("actions"), QStringLiteral("body")}; }

private:
    // Guards m_calls between the server thread and the test thread.
    QMutex m_mutex;
    QList<Call> m_calls;
};

} // namespace

class TestNotifications : public QObject
{
    Q_OBJECT

private slots:
    void proposal();
    void warningBeforeASecondNotification();
    void scheduledNotificationSurvivesARestart();
    void noNotificationServiceIsTold();
    void notificationWithoutDateIsRefused();
    void refusedNotificationIsKeptAndTold();
    void clickNarrowsTheList();
    void deliveredOverDBus();
};

void TestNotifications::proposal()
{
    NotificationFixture f;
    Record *document = f.addInvoice(QStringLiteral("U-1"));
    InvoiceNotification proposed = prepareNotification(*document);
    QCOMPARE(proposed.title, QStringLiteral("Umbau - RE-4"));
    QCOMPARE(proposed.subtitle, QStringLiteral("Firma GmbH"));
    QCOMPARE(proposed.informativeText, QString());
    // A due date of 10 March at 15:30 gives a proposed delivery on 13 March at 00:00.
    QCOMPARE(proposed.deliveryDate, local(13));

    // Without an address and a due date, the subtitle is empty and no delivery date is proposed.
    document->setValue(QStringLiteral("address"), QString());
    document->setValue(QStringLiteral("due"), QVariant());
    proposed = prepareNotification(*document);
    QCOMPARE(proposed.subtitle, QString());
    QVERIFY(!proposed.deliveryDate.isValid());
}

void TestNotifications::warningBeforeASecondNotification()
{
    NotificationFixture f;
    Record *document = f.addInvoice(QStringLiteral("U-1"));
    // With no notification yet, the sheet opens on the document without an alert.
    QCOMPARE(f.notifications.openNotificationSheet(), document);
    QVERIFY(f.alerts.shown().empty());

    // misc4 marks a document that already has a notification; answering AlternateButton to the
    // warning opens nothing and keeps the flag.
    document->setValue(QStringLiteral("misc4"), true);
    f.alerts.answerNext(AlternateButton);
    QVERIFY(!f.notifications.openNotificationSheet());
    QCOMPARE(f.alerts.shown().back().title, QStringLiteral("Notification Already Created"));
    QVERIFY(document->flag(QStringLiteral("misc4")));
    // The next call, without a scripted answer, opens the sheet again.
    QCOMPARE(f.notifications.openNotificationSheet(), document);
}

void TestNotifications::scheduledNotificationSurvivesARestart()
{
    auto f = std::make_unique<NotificationFixture>();
    Record *document = f->addInvoice(QStringLiteral("U-1"));
    f->defaults.setValue(QStringLiteral("prefsDeliverNotificationsWithSound"), true);
    InvoiceNotification notification = prepareNotification(*document);
    notification.informativeText = QStringLiteral("Nachfassen");
    // Sending only schedules: the document is flagged at once, but nothing is delivered before the
    // date.
    QVERIFY(f->notifications.sendNotification(notification));
    QVERIFY(document->flag(QStringLiteral("misc4")));
    QVERIFY(f->notifier.delivered.empty());

    // Keft is closed and started again after the date has passed.
    FixedClock later(local(14, 8));
    RecordingNotifier nextRun;
    NotificationSchedule restarted(f->schedulePath, later, nextRun, f->alerts, f->log);
    restarted.start();
    // The delivered notification equals the one sent plus the uniqueID and the sound from
    // prefsDeliverNotificationsWithSound.
    notification.uniqueID = QStringLiteral("U-1");
    notification.sound = true;
    QCOMPARE(nextRun.delivered, std::vector<InvoiceNotification>{notification});
    QVERIFY(restarted.pending().empty());

    // Delivered once only.
    RecordingNotifier thirdRun;
    // A third start delivers nothing, because the delivered entry is gone from the file.
    NotificationSchedule again(f->schedulePath, later, thirdRun, f->alerts, f->log);
    again.start();
    QVERIFY(thirdRun.delivered.empty());
}

void TestNotifications::noNotificationServiceIsTold()
{
    NotificationFixture f;
    Record *document = f.addInvoice(QStringLiteral("U-1"));
    f.notifier.available = false;
    QVERIFY(!f.notifications.sendNotification(prepareNotification(*document)));
    QCOMPARE(f.alertMessages(),
             QStringList{QStringLiteral("Notifications cannot be shown: the desktop has no notification service running.")});
    QVERIFY(!document->flag(QStringLiteral("misc4")));
    // Nothing is scheduled and the document stays unflagged when the service is missing.
    QVERIFY(f.schedule.pending().empty());
}

void TestNotifications::notificationWithoutDateIsRefused()
{
    NotificationFixture f;
    Record *document = f.addInvoice(QStringLiteral("U-1"));
    // With due unset, the proposal has no delivery date.
    document->setValue(QStringLiteral("due"), QVariant());
    QVERIFY(!f.notifications.sendNotification(prepareNotification(*document)));
    QCOMPARE(f.alertMessages(), QStringList{QStringLiteral("Please choose the day and time of the notification.")});
    QVERIFY(f.notifier.delivered.empty());
    QVERIFY(f.schedule.pending().empty());
    QVERIFY(!document->flag(QStringLiteral("misc4")));
}

// The desktop's service refuses a due notification: the user hears of it, and it comes again at the next start
// (not over and over in this run).
void TestNotifications::refusedNotificationIsKeptAndTold()
{
    NotificationFixture f;
    Record *document = f.addInvoice(QStringLiteral("U-1"));
    InvoiceNotification notification = prepareNotification(*document);
    notification.title = QStringLiteral("Umbau fällig");
    QVERIFY(f.notifications.sendNotification(notification));
    // The notifier turns unavailable and the clock moves 20 days (1,728,000,000 ms) ahead, well
    // past the delivery date, so deliverDue finds the notification due.
    f.notifier.available = false;
    f.clock.advance(qint64(20) * 24 * 3600 * 1000);
    f.schedule.deliverDue();
    // delivered records the one attempt, and the alert quotes the notification's title.
    QCOMPARE(f.notifier.delivered.size(), size_t(1));
    QCOMPARE(f.alerts.shown().size(), size_t(1));
    QVERIFY(f.alerts.shown().front().message.contains(QStringLiteral("\"Umbau fällig\"")));
    QCOMPARE(f.schedule.refused().size(), size_t(1));
    // A second deliverDue this run makes no new attempt and shows no new alert: the refused entry
    // waits.
    f.schedule.deliverDue();
    QCOMPARE(f.notifier.delivered.size(), size_t(1));
    QCOMPARE(f.alerts.shown().size(), size_t(1));

    // A new schedule on the same file delivers the refused notification once and ends with nothing
    // pending or refused, without another alert.
    RecordingNotifier nextRun;
    NotificationSchedule restarted(f.schedulePath, f.clock, nextRun, f.alerts, f.log);
    restarted.start();
    QCOMPARE(nextRun.delivered.size(), size_t(1));
    QCOMPARE(nextRun.delivered.front().title, QStringLiteral("Umbau fällig"));
    QVERIFY(restarted.pending().empty() && restarted.refused().empty());
    QCOMPARE(f.alerts.shown().size(), size_t(1));
}

void TestNotifications::clickNarrowsTheList()
{
    NotificationFixture f;
    Record *wanted = f.addInvoice(QStringLiteral("U-1"));
    f.addInvoice(QStringLiteral("U-2"));
    f.addInvoice(QStringLiteral("U-1*")); // no pattern: only the exact id
    QCOMPARE(f.session.invoicesController.arrangedObjects().size(), 3);
    // Only the document with exactly this uniqueID stays listed and is selected.
    filterForInvoice(f.session, QStringLiteral("U-1"));
    QCOMPARE(f.session.invoicesController.arrangedObjects(), QList<Record *>{wanted});
    QCOMPARE(f.session.invoicesController.selectedObjects(), QList<Record *>{wanted});
    QCOMPARE(f.session.filterTag(), quint64(99));
    QCOMPARE(f.session.figures().invoiceCount, quint64(1));
    // An id matching no document leaves the list empty.
    filterForInvoice(f.session, QStringLiteral("deleted"));
    QVERIFY(f.session.invoicesController.arrangedObjects().isEmpty());
}

void TestNotifications::deliveredOverDBus()
{
    // A private bus of our own, so the desktop's notification service never sees the test.
    QProcess daemon;
    // --print-address=1 makes dbus-daemon write its bus address to standard output, which is read
    // once below.
    daemon.start(QStringLiteral("dbus-daemon"), {QStringLiteral("--session"), QStringLiteral("--nofork"),
                                                 QStringLiteral("--print-address=1")});
    QVERIFY(daemon.waitForStarted());
    // Waits up to 10 seconds for the address line.
    QVERIFY(daemon.waitForReadyRead(10000));
    const QString address = QString::fromUtf8(daemon.readLine()).trimmed();
    {
        // Client and server use two named connections to the same bus, so the client sees the
        // server as another peer.
        QDBusConnection client = QDBusConnection::connectToBus(address, QStringLiteral("client"));
        QVERIFY(client.isConnected());
        FreedesktopNotifier notifier(client);
        // Before any server registers the service name, the notifier reports unavailable.
        QVERIFY(!notifier.isAvailable());

        // The server answers from a thread of its own, as a separate program would, while Keft waits for it.
        QThread serverThread;
        serverThread.start();
        QDBusConnection server = QDBusConnection::connectToBus(address, QStringLiteral("server"));
        FakeNotificationServer fake;
        // Moved to serverThread, so that Notify calls are handled there while the client blocks
        // waiting for the reply.
        fake.moveToThread(&serverThread);
        QVERIFY(server.registerObject(QStringLiteral("/org/freedesktop/Notifications"), &fake,
                                      QDBusConnection::ExportAllSlots));
        QVERIFY(server.registerService(QStringLiteral("org.freedesktop.Notifications")));
        QVERIFY(notifier.isAvailable());

        NotificationFixture f;
        Record *document = f.addInvoice(QStringLiteral("U-1"));
        f.addInvoice(QStringLiteral("U-2"));
        InvoiceNotification notification = prepareNotification(*document);
        notification.informativeText = QStringLiteral("Nachfassen");
        notification.uniqueID = QStringLiteral("U-1");
        notification.sound = true;
        QVERIFY(notifier.deliver(notification));
        QCOMPARE(fake.calls().size(), 1);
        const FakeNotificationServer::Call call = fake.calls().front();
        QCOMPARE(call.appName, QStringLiteral("Keft"));
        QCOMPARE(call.summary, QStringLiteral("Umbau - RE-4"));
        // The body is the subtitle and the informative text joined by a newline.
        QCOMPARE(call.body, QStringLiteral("Firma GmbH\nNachfassen"));
        QCOMPARE(call.actions.value(0), QStringLiteral("default"));
        QCOMPARE(call.hints.value(QStringLiteral("sound-name")).toString(), QStringLiteral("message-new-instant"));

        // The user clicks it: the list narrows to the document.
        QObject::connect(&notifier, &Notifier::activated, &notifier,
                         [&f](const QString &uniqueID) { filterForInvoice(f.session, uniqueID); });
        QSignalSpy activated(&notifier, &Notifier::activated);
        QDBusMessage click = QDBusMessage::createSignal(QStringLiteral("/org/freedesktop/Notifications"),
                                                        QStringLiteral("org.freedesktop.Notifications"),
                                                        QStringLiteral("ActionInvoked"));
        // 41 is the id Notify returned for the first call; "default" is the action key sent in the
        // call.
        click << uint(41) << QStringLiteral("default");
        QVERIFY(server.send(click));
        // Waits up to 10 seconds for the signal to come back over the bus.
        QVERIFY(activated.wait(10000));
        QCOMPARE(activated.front().front().toString(), QStringLiteral("U-1"));
        QCOMPARE(f.session.invoicesController.arrangedObjects(), QList<Record *>{document});

        // Unregisters, stops the thread and moves the fake back to this thread before it is
        // destroyed at the end of the block.
        server.unregisterObject(QStringLiteral("/org/freedesktop/Notifications"));
        serverThread.quit();
        serverThread.wait();
        fake.moveToThread(QThread::currentThread());
    }
    // The connection objects are gone after the block, so the named connections can be dropped
    // before the daemon is stopped.
    QDBusConnection::disconnectFromBus(QStringLiteral("client"));
    QDBusConnection::disconnectFromBus(QStringLiteral("server"));
    daemon.terminate();
    daemon.waitForFinished();
}

QTEST_MAIN(TestNotifications)
#include "tst_notifications.moc"
