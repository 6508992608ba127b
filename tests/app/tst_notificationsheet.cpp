/*
 * Exercises NotificationSheet on its own against a session fixture. InvoiceNotifications ties the
 * session to a NotificationSchedule that writes notifications.plist in the fixture's folder, and a
 * RecordingNotifier keeps whatever gets delivered. Each test opens the sheet for one document
 * through the static openNotificationSheet, then checks what the sheet proposes and what reaches
 * the schedule when the user sends, cancels or gives no date. Sending also sets the document's
 * misc4 flag, and a later opening with that flag set goes through an alert first.
 */
#include "../records/sessionfixture.h"
#include "doubles/recordingnotifier.h"

#include "app/notifications/notificationsheet.h"
#include "exchange/notifications/invoicenotifications.h"
#include "exchange/notifications/notificationschedule.h"
#include "records/store/record.h"

#include <QDateTimeEdit>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimeZone>

using namespace keft;

namespace {

struct SheetFixture : test::SessionFixture
{
    RecordingNotifier notifier;
    // Declaration order matters: the schedule needs the notifier, and InvoiceNotifications needs
    // both, so they must be built in this order.
    NotificationSchedule schedule{dir.filePath(QStringLiteral("notifications.plist")), clock, notifier, alerts, log};
    InvoiceNotifications notifications{session, schedule, notifier};
    QWidget window;
    Record *document = addDocument(1);

    // The number RE-9 differs from the uniqueID U-9. That lets the tests tell which one the
    // sheet's title uses and which one the scheduled notification carries.
    SheetFixture()
    {
        document->setValue(QStringLiteral("uniqueID"), QStringLiteral("U-9"));
        document->setValue(QStringLiteral("title"), QStringLiteral("Umbau"));
        document->setValue(QStringLiteral("number"), QStringLiteral("RE-9"));
        document->setValue(QStringLiteral("address"), QStringLiteral("Firma GmbH\nStraße 1"));
        document->setValue(QStringLiteral("due"), QDateTime(QDate(2025, 3, 10), QTime(15, 30), QTimeZone::systemTimeZone()));
        // The window is shown here so that the sheet opens over a visible parent.
        window.show();
    }

    template <typename T> T *find(NotificationSheet *sheet, const char *name)
    {
        return sheet->findChild<T *>(QLatin1String(name));
    }
};

} // namespace

class TestNotificationSheet : public QObject
{
    Q_OBJECT

private slots:
    void typeAndSend();
    void cancelSchedulesNothing();
    void withoutDueDateThePickerStaysEmpty();
};

void TestNotificationSheet::typeAndSend()
{
    SheetFixture f;
    NotificationSheet *sheet = NotificationSheet::openNotificationSheet(f.notifications, &f.window);
    QVERIFY(sheet);
    QTRY_VERIFY(sheet->isVisible());
    QCOMPARE(sheet->objectName(), QStringLiteral("notificationWindow"));
    auto *title = f.find<QLineEdit>(sheet, "notificationTitleField");
    // The title joins the document title and number: "Umbau" and "RE-9" give "Umbau - RE-9". The
    // subtitle is the first line of the address, and for a due date of 10 March 15:30 the picker
    // proposes 13 March at 00:00.
    QCOMPARE(title->text(), QStringLiteral("Umbau - RE-9"));
    QCOMPARE(title->accessibleName(), QStringLiteral("Title"));
    QCOMPARE(f.find<QLineEdit>(sheet, "notificationSubtitleField")->text(), QStringLiteral("Firma GmbH"));
    QCOMPARE(f.find<QDateTimeEdit>(sheet, "notificationDatePicker")->dateTime(),
             QDateTime(QDate(2025, 3, 13), QTime(0, 0)));
    auto *info = f.find<QLineEdit>(sheet, "notificationInfoField");
    QTRY_VERIFY(info->hasFocus());
    QTest::keyClicks(info, QStringLiteral("Nachfassen"));
    QTest::mouseClick(f.find<QPushButton>(sheet, "sendNotification:"), Qt::LeftButton);

    // Clicking OK leaves exactly one pending notification that carries the typed info text and
    // U-9. It also sets misc4 and hides the sheet.
    QCOMPARE(f.schedule.pending().size(), size_t(1));
    const InvoiceNotification scheduled = f.schedule.pending().front();
    QCOMPARE(scheduled.title, QStringLiteral("Umbau - RE-9"));
    QCOMPARE(scheduled.informativeText, QStringLiteral("Nachfassen"));
    QCOMPARE(scheduled.uniqueID, QStringLiteral("U-9"));
    QVERIFY(f.document->flag(QStringLiteral("misc4")));
    QTRY_VERIFY(!sheet->isVisible());
}

void TestNotificationSheet::cancelSchedulesNothing()
{
    SheetFixture f;
    NotificationSheet *sheet = NotificationSheet::openNotificationSheet(f.notifications, &f.window);
    QVERIFY(sheet);
    QTRY_VERIFY(sheet->isVisible());
    QTest::mouseClick(f.find<QPushButton>(sheet, "cancelNotificationSheet:"), Qt::LeftButton);
    // Cancel schedules nothing and leaves misc4 unset.
    QVERIFY(f.schedule.pending().empty());
    QVERIFY(!f.document->flag(QStringLiteral("misc4")));

    // A second notification asks first; the answer Cancel opens no sheet.
    f.document->setValue(QStringLiteral("misc4"), true);
    // The answer is queued before the call because the alert is asked inside
    // openNotificationSheet. A null result means no sheet was opened.
    f.alerts.answerNext(AlternateButton);
    QVERIFY(!NotificationSheet::openNotificationSheet(f.notifications, &f.window));
}

// A document without a due date proposes no date; OK then asks for one instead of scheduling a notification that
// would be shown at once.
void TestNotificationSheet::withoutDueDateThePickerStaysEmpty()
{
    SheetFixture f;
    f.document->setValue(QStringLiteral("due"), QVariant());
    NotificationSheet *sheet = NotificationSheet::openNotificationSheet(f.notifications, &f.window);
    QVERIFY(sheet);
    QTRY_VERIFY(sheet->isVisible());
    auto *picker = f.find<QDateTimeEdit>(sheet, "notificationDatePicker");
    // With due cleared, the picker shows blank text and the sheet's notification has an invalid
    // delivery date.
    QCOMPARE(picker->text().trimmed(), QString());
    QVERIFY(!sheet->notification().deliveryDate.isValid());

    auto *ok = f.find<QPushButton>(sheet, "sendNotification:");
    QTest::mouseClick(ok, Qt::LeftButton);
    // OK without a date shows exactly this one alert. Nothing is scheduled or delivered, misc4
    // stays unset and the sheet stays open.
    QCOMPARE(f.alertMessages(), QStringList{QStringLiteral("Please choose the day and time of the notification.")});
    QVERIFY(f.schedule.pending().empty());
    QVERIFY(f.notifier.delivered.empty());
    QVERIFY(!f.document->flag(QStringLiteral("misc4")));
    QVERIFY(sheet->isVisible());

    // One step up from empty is a date the user can set.
    picker->setFocus();
    picker->setCurrentSection(QDateTimeEdit::DaySection);
    // Stepping the day section once gives the picker a date. The sheet's notification takes that
    // date, and OK then schedules one notification.
    picker->stepBy(1);
    QVERIFY(!picker->text().trimmed().isEmpty());
    QCOMPARE(sheet->notification().deliveryDate, picker->dateTime());
    QTest::mouseClick(ok, Qt::LeftButton);
    QCOMPARE(f.schedule.pending().size(), size_t(1));
}

QTEST_MAIN(TestNotificationSheet)
#include "tst_notificationsheet.moc"
