// The accounting import and the send-to sheet as the running application reaches them: a "ledvarimport" link
// through the generating sheet to the PDFs and the callback, and the File menu's Send To items.
#include "doubles/recordingapplicationcontrol.h"
#include "mainwindowfixture.h"

#include "app/accounting/accountingactions.h"
#include "app/accounting/generatingsheet.h"
#include "records/plist/xmlplist.h"
#include "records/services/applicationcontrol.h"
#include "records/store/record.h"
#include "render/pdf/pdfengine.h"
#include "render/seeding/builtindesigns.h"

#include <QComboBox>
#include <QDateEdit>
#include <QDir>
#include <QFile>
#include <QMenuBar>
#include <QProgressBar>
#include <QPushButton>
#include <QTimeZone>

using namespace keft;

namespace {

// Noon by default, in the system time zone; march(7, 18) is 7 March 2024 at 18:00.
QDateTime march(int day, int hour = 12)
{
    return QDateTime(QDate(2024, 3, day), QTime(hour, 0), QTimeZone::systemTimeZone());
}

// A file that cannot be opened reads as an empty list. The parse error text is never looked at, so
// the callers' size checks are what catch a bad file.
QVariantList readList(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QVariant list;
    QString error;
    plist::readXml(file.readAll(), &list, &error);
    return list.toList();
}

// The main window with the real PDF engine, an application control that counts terminations, and
// accounting actions that write into a Keft folder inside the fixture's temporary folder.
struct AccountingWindow : test::MainWindowFixture
{
    PdfEngine engine;
    RecordingApplicationControl application;
    int broughtToFront = 0;
    QString workingFolder = dir.filePath(QStringLiteral("Keft"));
    // Declared last, so the engine, application control, counter and folder it is handed already
    // exist when it is built. The callback counts each bring-to-front request.
    AccountingActions accounting{window, session, engine, application, workingFolder, [this] { ++broughtToFront; }};

    AccountingWindow()
    {
        // Seeds the store's designs and rearranges the design list, so the import has a design to
        // render PDFs with. A failing QVERIFY here records the failure and returns from the
        // constructor.
        QVERIFY(loadTemplates(*context, defaults, log));
        session.designArrayController.rearrange();
    }

    // The list's counts decide between sent and overdue by the due date: an overdue invoice was due the day after
    // its date, long before the fixture's today; the others are due after it.
    Record *invoice(const QString &number, qint64 status, const QDateTime &date, qint64 kind = 1)
    {
        // For example, status 2 dated march(6) is due 7 March 2024 at noon; every other status is
        // due one year after the clock's now.
        const QDateTime due = status == 2 ? date.addDays(1) : clock.now().addYears(1);
        // Never selected. The values map overwrites the date that document() stamped from the
        // clock.
        return document(kind, status, false,
                        {{QStringLiteral("number"), number}, {QStringLiteral("date"), date}, {QStringLiteral("due"), due}});
    }

    // Files only, sorted by name, so the comparison with the expected lists does not depend on the
    // order in which the files were written.
    QStringList pdfs() const { return QDir(workingFolder).entryList({QStringLiteral("*.pdf")}, QDir::Files, QDir::Name); }
};

} // namespace

// Each test builds its own AccountingWindow, so no store, defaults or recorded calls carry over
// from one test to the next.
class TestAccountingActions : public QObject
{
    Q_OBJECT

private slots:
    void importModeFromTheLinkToTheCallback_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QStringList>("expectedPdfs");
        // The paid PDFs are for A-7, 2024/001 and the unnumbered invoice; their names drop the
        // dash and the slash. Quote is out because of its kind 0, and April because it falls on 2
        // April, after the 31 March end.
        QTest::newRow("paid") << QStringLiteral("paid")
                              << QStringList{"2024001_1.pdf", "A7_3.pdf", "Missing_Invoice_Number_2.pdf"};
        // Overdue invoices only: not the sent one (status 1), nor the partly paid one.
        QTest::newRow("sent") << QStringLiteral("sent") << QStringList{"Overdue_1.pdf"};
    }

    void importModeFromTheLinkToTheCallback()
    {
        QFETCH(QString, kind);
        QFETCH(QStringList, expectedPdfs);
        AccountingWindow f;
        f.invoice(QStringLiteral("A-7"), 3, march(3));
        f.invoice(QString(), 3, march(4));
        f.invoice(QStringLiteral("2024/001"), 3, march(5));
        f.invoice(QStringLiteral("Overdue"), 2, march(6));
        f.invoice(QStringLiteral("Sent"), 1, march(7));
        f.invoice(QStringLiteral("Part"), 4, march(8));
        f.invoice(QStringLiteral("Quote"), 3, march(9), 0);
        f.invoice(QStringLiteral("April"), 3, march(31).addDays(2));

        // The link's values are the first day, the last day, the kind of invoices, and a value
        // that comes back unchanged as kind=7 in the callback link.
        f.accounting.startImportMode({QStringLiteral("2024-03-01"), QStringLiteral("2024-03-31"), kind,
                                      QStringLiteral("7")});
        // The window is brought to the front at once, before the scheduler has run anything.
        QCOMPARE(f.broughtToFront, 1);
        // Advancing by zero runs only what is due now. The sheet shows and spins, but no PDF is
        // written until the fake clock moves on by 0.36.
        f.scheduler.advance(0);
        GeneratingSheet *sheet = f.accounting.generatingSheet();
        QVERIFY(sheet);
        QTRY_VERIFY(sheet->isVisible());
        QCOMPARE(sheet->objectName(), QStringLiteral("ledvarGeneratingSheet"));
        QCOMPARE(sheet->windowModality(), Qt::ApplicationModal);
        auto *spinner = sheet->findChild<QProgressBar *>(QStringLiteral("ledvarGeneratingProgressIndicator"));
        QVERIFY(spinner);
        QCOMPARE(spinner->maximum(), 0); // busy
        QVERIFY(f.pdfs().isEmpty());

        f.scheduler.advance(0.36);
        // Rendering runs on the real engine, so the wait for the callback link allows up to a
        // minute.
        QTRY_VERIFY_WITH_TIMEOUT(!f.desktop.opened.empty(), 60000);
        QCOMPARE(f.pdfs(), expectedPdfs);
        for (const QString &name : expectedPdfs) {
            QFile pdf(QDir(f.workingFolder).filePath(name));
            QVERIFY(pdf.open(QIODevice::ReadOnly));
            QVERIFY(pdf.read(5) == "%PDF-");
        }
        const QString listPath = QDir(f.workingFolder).filePath(QStringLiteral("LedvarImport.plist"));
        // The list file holds one entry per PDF written.
        QCOMPARE(readList(listPath).size(), expectedPdfs.size());
        QCOMPARE(f.desktop.opened.size(), size_t(1));
        // The callback carries the list file's percent-encoded path, and the last value of the
        // link as the kind.
        QCOMPARE(f.desktop.opened.front().toEncoded(),
                 "ledvar://action?key=importKeft&value=" + QUrl::toPercentEncoding(listPath) + "&kind=7");
        // Once the callback is opened, the application quits once and hides its window, and no
        // alert is shown.
        QCOMPARE(f.application.terminated, 1);
        QVERIFY(!f.window.isVisible());
        QTRY_VERIFY(!f.accounting.generatingSheet());
        QVERIFY(f.alerts.shown().empty());
    }

    // An unknown kind selects no invoice. The sheet goes away first, and the alert is checked only
    // after a second 0.36 advance; the application still quits, with no PDF and no link opened.
    void importWithNothingToSendAlertsAndQuits()
    {
        AccountingWindow f;
        f.invoice(QStringLiteral("Paid"), 3, march(3));
        f.accounting.startImportMode({QStringLiteral("2024-03-01"), QStringLiteral("2024-03-31"),
                                      QStringLiteral("unknown"), QStringLiteral("7")});
        f.scheduler.advance(0.36);
        QVERIFY(!f.window.isVisible());
        QTRY_VERIFY(!f.accounting.generatingSheet());
        f.scheduler.advance(0.36);
        QCOMPARE(f.alertMessages(),
                 QStringList{QStringLiteral("Could not generate import data.\nPlease check your import settings in Ledvar.")});
        QCOMPARE(f.application.terminated, 1);
        QVERIFY(f.desktop.opened.empty());
        QVERIFY(f.pdfs().isEmpty());
    }

    void sendToSheetWritesAndOpensTheListFile_data()
    {
        QTest::addColumn<QString>("action");
        QTest::addColumn<QString>("infoText");
        QTest::addColumn<QString>("webPage");
        QTest::addColumn<QString>("fileName");
        // Both rows write a list file of the same base name; only the extension differs.
        QTest::newRow("Ledvar") << "sendToLedvar:" << "Send Invoices To Ledvar" << "https://www.ledvar.de"
                                << "brimsellExport.ldvkeft";
        QTest::newRow("Brimsell") << "sendToBrimsell:" << "Send Invoices To Brimsell" << "https://www.brimsell.de"
                                  << "brimsellExport.brimskeft";
    }

    void sendToSheetWritesAndOpensTheListFile()
    {
        QFETCH(QString, action);
        QFETCH(QString, infoText);
        QFETCH(QString, webPage);
        QFETCH(QString, fileName);
        AccountingWindow f;
        f.invoice(QStringLiteral("Created"), 0, march(2));
        f.invoice(QStringLiteral("Paid"), 3, march(3));
        f.invoice(QStringLiteral("Sent"), 1, march(5));
        f.invoice(QStringLiteral("Late"), 2, march(7, 18));
        f.invoice(QStringLiteral("Quote"), 3, march(8), 0);

        // The File menu's Send To submenu holds both.
        auto *file = f.window.menuBar()->findChild<QMenu *>(QStringLiteral("fileMenu"));
        QStringList sendTo;
        for (QAction *entry : file->actions())
            if (entry->menu() && entry->iconText() == QStringLiteral("Send To"))
                for (QAction *item : entry->menu()->actions())
                    sendTo << item->objectName();
        // The empty name in third place is the entry between the two send items and the hint.
        QCOMPARE(sendTo, (QStringList{"sendToLedvar:", "sendToBrimsell:", QString(), "newLedvarImportHint:"}));

        f.trigger(qPrintable(action));
        auto *sheet = f.child<QDialog>("ledvarExportWindow");
        QVERIFY(sheet);
        QTRY_VERIFY(sheet->isVisible());
        QCOMPARE(sheet->findChild<QLabel *>(QStringLiteral("sendToInfoField"))->text(), infoText);
        QVERIFY(!sheet->findChild<QLabel *>(QStringLiteral("sendToImageView"))->pixmap().isNull());
        QCOMPARE(sheet->findChild<QPushButton *>(QStringLiteral("sendToLinkButton"))->toolTip(), webPage);
        auto *count = sheet->findChild<QLabel *>(QStringLiteral("ledvarExportCount"));
        // Every invoice that counts as sent, from the oldest to the newest invoice's moment.
        QCOMPARE(count->text(), QStringLiteral("3"));
        // The stored end date becomes the newest invoice's moment, Late's 7 March at 18:00.
        QCOMPARE(f.defaults.date(QStringLiteral("prefsLedvarExportEndDate")), march(7, 18));

        // Paid ones only, by keyboard.
        auto *kind = sheet->findChild<QComboBox *>(QStringLiteral("ledvarExportKind"));
        kind->setFocus();
        // One step down picks the second kind, which is stored as 1 and leaves only the paid
        // invoice counted.
        QTest::keyClick(kind, Qt::Key_Down);
        QCOMPARE(f.defaults.integer(QStringLiteral("prefsLedvarExportKind")), 1);
        QCOMPARE(count->text(), QStringLiteral("1"));
        QTest::keyClick(kind, Qt::Key_Down);
        QCOMPARE(count->text(), QStringLiteral("1")); // overdue: "Late"
        // An end day picked in the sheet keeps the stored time of day.
        auto *end = sheet->findChild<QDateEdit *>(QStringLiteral("ledvarExportEndDate"));
        end->setFocus();
        // Picking 6 March keeps the stored 18:00, giving march(6, 18). That puts Late, due at 7
        // March 18:00, outside the range, so the count is 0; going back to 7 March counts Late
        // again.
        end->setDate(QDate(2024, 3, 6));
        QCOMPARE(f.defaults.date(QStringLiteral("prefsLedvarExportEndDate")), march(6, 18));
        QCOMPARE(count->text(), QStringLiteral("0"));
        end->setDate(QDate(2024, 3, 7));
        QCOMPARE(count->text(), QStringLiteral("1"));

        // Closing by this button writes the list file for the kind and range chosen last, which
        // here is the one overdue invoice, and asks the desktop to open it.
        QTest::mouseClick(sheet->findChild<QPushButton *>(QStringLiteral("closeLedvarSheet:")), Qt::LeftButton);
        const QString path = QDir(f.workingFolder).filePath(fileName);
        const QVariantList written = readList(path);
        QCOMPARE(written.size(), 1);
        const QVariantMap late = written.front().toMap();
        QCOMPARE(late.value(QStringLiteral("number")).toString(), QStringLiteral("Late"));
        // One summary item stands for the invoice's items.
        const QVariantList items = late.value(QStringLiteral("items")).toList();
        QCOMPARE(items.size(), 1);
        QCOMPARE(items.front().toMap().value(QStringLiteral("title")).toString(), QStringLiteral("Late"));
        QCOMPARE(f.desktop.opened, std::vector<QUrl>{QUrl::fromLocalFile(path)});
        QTRY_VERIFY(!f.child<QDialog>("ledvarExportWindow"));
        QVERIFY(f.alerts.shown().empty());
    }

    void sendToFileThatCannotBeOpenedIsTold()
    {
        AccountingWindow f;
        f.invoice(QStringLiteral("Paid"), 3, march(3));
        // The fake desktop now refuses to open anything, so closing the sheet must end in the
        // alert instead of silently.
        f.desktop.succeed = false;
        f.trigger("sendToLedvar:");
        auto *sheet = f.child<QDialog>("ledvarExportWindow");
        QTRY_VERIFY(sheet && sheet->isVisible());
        QTest::mouseClick(sheet->findChild<QPushButton *>(QStringLiteral("closeLedvarSheet:")), Qt::LeftButton);
        QCOMPARE(f.alertMessages(), QStringList{QStringLiteral(
                                        "Ledvar/Brimsell export file couldn't be opened. Please ensure that Ledvar or "
                                        "Brimsell is installed on your Mac and running.")});
        QTRY_VERIFY(!f.child<QDialog>("ledvarExportWindow"));
    }

    void cancelWritesNothingAndHintSaysSendingIsObsolete()
    {
        AccountingWindow f;
        f.invoice(QStringLiteral("Paid"), 3, march(3));
        f.trigger("sendToBrimsell:");
        auto *sheet = f.child<QDialog>("ledvarExportWindow");
        QTRY_VERIFY(sheet && sheet->isVisible());
        // Cancelling closes the sheet without writing the list file or opening anything.
        QTest::mouseClick(sheet->findChild<QPushButton *>(QStringLiteral("cancelLedvarSheet:")), Qt::LeftButton);
        QTRY_VERIFY(!f.child<QDialog>("ledvarExportWindow"));
        QVERIFY(!QFile::exists(QDir(f.workingFolder).filePath(QStringLiteral("brimsellExport.brimskeft"))));
        QVERIFY(f.desktop.opened.empty());

        // The hint action is a plain alert of its own, with no sheet.
        f.trigger("newLedvarImportHint:");
        QCOMPARE(f.alerts.shown().size(), size_t(1));
        QCOMPARE(f.alerts.shown().front().title, QStringLiteral("Hint!"));
    }
};

QTEST_MAIN(TestAccountingActions)
#include "tst_accountingactions.moc"
