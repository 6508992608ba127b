// Reminders as the running application reaches them: the Document menu's "Notification…" opens the sheet, the
// schedule delivers what fell due while Keft was closed once it starts, and a click on a notification brings the
// window up and narrows the list to its document 1.3 s later.
#include "doubles/recordingnotifier.h"
#include "mainwindowfixture.h"

#include "app/notifications/notificationactions.h"
#include "app/notifications/notificationsheet.h"
#include "exchange/notifications/notificationschedule.h"
#include "records/store/record.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTimeZone>

using namespace keft;

namespace {

// Adds NotificationActions to the window fixture. It is wired to a schedule file in the fixture's
// folder, a factory that builds a RecordingNotifier and keeps a pointer to it, and a callback that
// counts how often the window is brought to the front.
struct NotificationWindow : test::MainWindowFixture
{
    // Members are initialised in declaration order, so scheduleFile, notifier and broughtToFront
    // must stay above notifications, which uses them.
    QString scheduleFile = dir.filePath(QStringLiteral("notifications.plist"));
    RecordingNotifier *notifier = nullptr;
    int broughtToFront = 0;
    NotificationActions notifications{window, session, scheduleFile,
                                      [this] {
                                          auto made = std::make_unique<RecordingNotifier>();
                                          // f.notifier stays null until NotificationActions calls
                                          // this factory. Tests read it only after start() or
                                          // after the sheet has sent.
                                          notifier = made.get();
                                          return made;
                                      },
                                      [this] { ++broughtToFront; }};

    Record *invoice(const QString &uniqueID, bool select = false)
    {
        // The uniqueID is also used as the number, so the title built from it reads "Umbau - U-1".
        // Every invoice is due on 10 March 2025 at 15:30 local time.
        return document(1, 1, select,
                        {{QStringLiteral("uniqueID"), uniqueID}, {QStringLiteral("title"), QStringLiteral("Umbau")},
                         {QStringLiteral("number"), uniqueID},
                         {QStringLiteral("due"), QDateTime(QDate(2025, 3, 10), QTime(15, 30), QTimeZone::systemTimeZone())}});
    }
};

} // namespace

class TestNotificationActions : public QObject
{
    Q_OBJECT

private slots:
    void documentMenuOpensTheSheetAndSchedules()
    {
        NotificationWindow f;
        Record *document = f.invoice(QStringLiteral("U-1"), true);
        // The menu action opens the sheet for the selected invoice. Return in the info field sends
        // it, which leaves one pending notification, sets the misc4 flag and closes the sheet.
        f.trigger("openNotificationSheet:");
        auto *sheet = f.child<NotificationSheet>("notificationWindow");
        QVERIFY(sheet);
        QTRY_VERIFY(sheet->isVisible());
        QCOMPARE(sheet->findChild<QLineEdit *>(QStringLiteral("notificationTitleField"))->text(),
                 QStringLiteral("Umbau - U-1"));
        auto *info = sheet->findChild<QLineEdit *>(QStringLiteral("notificationInfoField"));
        QTRY_VERIFY(info->hasFocus());
        QTest::keyClicks(info, QStringLiteral("Nachfassen"));
        QTest::keyClick(info, Qt::Key_Return);

        QVERIFY(f.notifications.schedule());
        QCOMPARE(f.notifications.schedule()->pending().size(), size_t(1));
        QCOMPARE(f.notifications.schedule()->pending().front().informativeText, QStringLiteral("Nachfassen"));
        QVERIFY(document->flag(QStringLiteral("misc4")));
        QTRY_VERIFY(!f.child<NotificationSheet>("notificationWindow"));
        // Not due before 13 March.
        QVERIFY(f.notifier->delivered.empty());
    }

    void clickBringsTheWindowUpAndNarrowsTheList()
    {
        // Three invoices exist and U-3 is the selected one. A click on U-2's notification brings
        // the window up at once, but the list keeps all three rows until the scheduler has run.
        NotificationWindow f;
        f.invoice(QStringLiteral("U-1"));
        Record *wanted = f.invoice(QStringLiteral("U-2"));
        f.invoice(QStringLiteral("U-3"), true);
        f.notifications.start();
        f.notifier->click(QStringLiteral("U-2"));
        QCOMPARE(f.broughtToFront, 1);
        QCOMPARE(f.session.invoicesController.arrangedObjects().size(), 3);

        // Advancing the fixture's scheduler by 1.3 runs the delayed narrowing. The list then holds
        // only U-2, selected, with filter tag 99, the torchGlow image, "Filter On" and an invoice
        // count of 1.
        f.scheduler.advance(1.3);
        auto *list = f.child<QListView>("invoicesTableView");
        QCOMPARE(list->model()->rowCount(), 1);
        QCOMPARE(f.session.invoicesController.selectedObjects(), QList<Record *>{wanted});
        QCOMPARE(list->selectionModel()->selectedRows().size(), 1);
        QCOMPARE(f.session.filterTag(), quint64(99));
        QCOMPARE(f.window.filterImageName(), QStringLiteral("torchGlow"));
        QCOMPARE(f.action("openFilterPopover:")->iconText(), QStringLiteral("Filter On"));
        QCOMPARE(f.session.figures().invoiceCount, quint64(1));

        // The filter button lets the whole list back.
        f.trigger("openFilterPopover:");
        // Triggering the filter action clears the narrowing, bringing back all three rows and the
        // torchTemplate image.
        QCOMPARE(list->model()->rowCount(), 3);
        QCOMPARE(f.window.filterImageName(), QStringLiteral("torchTemplate"));
    }

    void missedNotificationsComeWhenTheScheduleStarts()
    {
        NotificationWindow f;
        {
            // The inner block plays an earlier run. Its schedule writes a notification due in one
            // hour to the same file, and the schedule is destroyed before the application's
            // schedule reads that file.
            RecordingNotifier earlierRun;
            NotificationSchedule schedule(f.scheduleFile, f.clock, earlierRun, f.alerts, f.log);
            InvoiceNotification due{QStringLiteral("Umbau - U-1"), QString(), QString(),
                                    f.clock.now().addSecs(3600), QStringLiteral("U-1"), false};
            QVERIFY(schedule.schedule(due));
            QVERIFY(earlierRun.delivered.empty());
        }
        // Advancing 2 × 3600 × 1000 ms, that is two hours, leaves the stored notification one hour
        // overdue when start() runs.
        f.clock.advance(2 * 3600 * 1000);
        f.notifications.start();
        QCOMPARE(f.notifier->delivered.size(), size_t(1));
        QCOMPARE(f.notifier->delivered.front().uniqueID, QStringLiteral("U-1"));
        f.notifications.start(); // once
        QCOMPARE(f.notifier->delivered.size(), size_t(1));
    }
};

QTEST_MAIN(TestNotificationActions)
#include "tst_notificationactions.moc"
