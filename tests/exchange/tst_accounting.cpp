/*
 * Tests the accounting export. `newLedvarArray` selects invoices by kind and whole days.
 * `LedvarImportMode` writes one PDF per invoice and a plist list, then opens a callback URL and
 * terminates. `LedvarSendTo` writes an export file, opens it and alerts on failures.
 * `AccountingFixture` adds dated invoices to a session, and `HeldPdfs` withholds the "all written"
 * signal so a test can show that nothing answers early. The fixture's manual scheduler is advanced
 * to run the delayed steps.
 */
#include "../records/sessionfixture.h"

#include "doubles/recordingapplicationcontrol.h"
#include "exchange/accounting/accountingimportpdfs.h"
#include "exchange/accounting/ledvarimportmode.h"
#include "exchange/accounting/ledvarselection.h"
#include "exchange/accounting/ledvarsendto.h"
#include "records/dictionary/recorddictionary.h"
#include "records/plist/xmlplist.h"
#include "records/services/applicationcontrol.h"
#include "records/store/record.h"
#include "records/store/schema.h"
#include "render/pdf/accountingpdfwriter.h"
#include "render/pdf/pdfengine.h"

#include <QDir>
#include <QFile>
#include <QTest>
#include <QTimeZone>

using namespace keft;

namespace {

// Writes nothing; holds the "all written" answer until the test releases it.
struct HeldPdfs final : ImportPdfs
{
    // Writes no file and only records the number and target path, so `written` fills synchronously
    // in the order the export visits invoices.
    void writeLedvarImportPDFForInvoice(Record &invoice, const QString &path) override
    {
        written.append({invoice.text(QStringLiteral("number")), path});
    }
    // Completions wait here until `release` is called.
    void whenAllWritten(std::function<void()> done) override { waiting.push_back(std::move(done)); }
    void release()
    {
        // `std::exchange` empties the list before running, so a callback that registers again
        // waits for the next release instead of running in this loop.
        for (auto &done : std::exchange(waiting, {}))
            done();
    }
    QList<QPair<QString, QString>> written;
    std::vector<std::function<void()>> waiting;
};

// Adds to the session fixture the pieces the import mode needs: a recording application, a counter
// for the sheet-ended callback and a working folder inside the test directory.
struct AccountingFixture : test::SessionFixture
{
    RecordingApplicationControl application;
    int sheetEnded = 0;
    QString workingFolder = dir.filePath(QStringLiteral("Keft"));

    // `kind` defaults to 1, and a quote is added with 0. `rearrange` makes the new invoice appear
    // in `arrangedObjects`.
    Record *addInvoice(const QString &number, qint64 status, const QDateTime &date, qint64 kind = 1)
    {
        Record *invoice = addDocument(status);
        invoice->setValue(QStringLiteral("number"), number);
        invoice->setValue(QStringLiteral("date"), date);
        invoice->setValue(QStringLiteral("kind"), kind);
        session.invoicesController.rearrange();
        return invoice;
    }

    LedvarRequest request(const QString &kind) const
    {
        // Covers all of March 2024. The last field, "7 & 8", comes back percent-encoded in the
        // callback as 7%20%26%208.
        return {QStringLiteral("2024-03-01"), QStringLiteral("2024-03-31"), kind, QStringLiteral("7 & 8")};
    }
};

QDateTime march(int day, int hour = 12)
{
    // Uses system local time, so the whole-day boundaries fall where the selection code computes
    // them.
    return QDateTime(QDate(2024, 3, day), QTime(hour, 0), QTimeZone::systemTimeZone());
}

QVariantList readList(const QString &path)
{
    QFile file(path);
    QVariant value;
    // A missing or unreadable file gives an empty list, the same as an empty plist.
    if (!file.open(QIODevice::ReadOnly) || !plist::readXml(file.readAll(), &value, nullptr))
        return {};
    return value.toList();
}

} // namespace

class TestAccounting : public QObject
{
    Q_OBJECT

private slots:
    void kinds_data();
    void kinds();
    void wholeDays();
    void importWritesPdfsListAndCallback();
    void emptyResultAlertsAndQuits();
    void realPdfsOfThePartsExample();
    void sendToFileWithSummaryItems();
    void sendToRangeAsStored();
    void sendToFailuresAreShown();
};

void TestAccounting::kinds_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QStringList>("numbers");
    // "kind" takes every invoice of status 1 to 4. S0, at status 0, is left out.
    QTest::newRow("kind: every sent invoice") << QStringLiteral("kind") << QStringList{QStringLiteral("S1"), QStringLiteral("S2"), QStringLiteral("S3"), QStringLiteral("S4")};
    QTest::newRow("paid") << QStringLiteral("paid") << QStringList{QStringLiteral("S3")};
    // "sent" takes only status 2, so only S2 is selected.
    QTest::newRow("sent: overdue only") << QStringLiteral("sent") << QStringList{QStringLiteral("S2")};
    // An unknown kind or an empty kind selects nothing.
    QTest::newRow("unknown kind") << QStringLiteral("all") << QStringList{};
    QTest::newRow("missing kind") << QStringLiteral("") << QStringList{};
}

void TestAccounting::kinds()
{
    QFETCH(QString, kind);
    QFETCH(QStringList, numbers);
    AccountingFixture f;
    // Listed "date" descending: the later day first.
    for (int status = 0; status <= 4; ++status)
        f.addInvoice(QStringLiteral("S%1").arg(status), status, march(10 - status));
    // The quote has status 2 but kind 0, and it is absent from the "sent" row.
    f.addInvoice(QStringLiteral("Q"), 2, march(5), 0); // a quote, never exported
    QStringList selected;
    for (const Record *invoice : newLedvarArray(f.session.invoicesController.arrangedObjects(), march(1), march(31), kind))
        selected << invoice->text(QStringLiteral("number"));
    QCOMPARE(selected, numbers);
}

void TestAccounting::wholeDays()
{
    AccountingFixture f;
    f.addInvoice(QStringLiteral("first day early"), 1, march(1, 0));
    f.addInvoice(QStringLiteral("end day evening"), 1, march(31, 18));
    f.addInvoice(QStringLiteral("day after"), 1, march(31, 0).addDays(1));
    // These invoices sit on each side of the first and last day: midnight on the 1st, the evening
    // of the 31st, and one second either side of the range.
    f.addInvoice(QStringLiteral("day before"), 1, march(1, 0).addSecs(-1));
    QStringList selected;
    // Times of day in the request's dates count for nothing.
    for (const Record *invoice : newLedvarArray(f.session.invoicesController.arrangedObjects(), march(1, 15),
                                                march(31, 9), QStringLiteral("kind")))
        selected << invoice->text(QStringLiteral("number"));
    // Whole days are used, so 00:00 on the 1st and 18:00 on the 31st are in, while the day before
    // and the day after are out. The later invoice is listed first.
    QCOMPARE(selected, (QStringList{QStringLiteral("end day evening"), QStringLiteral("first day early")}));
}

void TestAccounting::importWritesPdfsListAndCallback()
{
    AccountingFixture f;
    f.addInvoice(QStringLiteral("A-7"), 3, march(3));
    // An empty number later becomes "Missing_Invoice_Number" in the file name.
    f.addInvoice(QString(), 3, march(4));
    f.addInvoice(QStringLiteral("2024/001"), 3, march(5));
    // Status 1 is not "paid", so three invoices remain.
    f.addInvoice(QStringLiteral("unpaid"), 1, march(6));
    HeldPdfs pdfs;
    LedvarImportMode mode(f.session, pdfs, f.application, f.workingFolder, [&f] { ++f.sheetEnded; });
    mode.doTheNewLedvarExport(f.request(QStringLiteral("paid")));
    // The export only schedules its work. Nothing is written until the scheduler advances.
    QVERIFY(pdfs.written.isEmpty());
    f.scheduler.advance(0.36);

    // File names follow the listing order (5th, 4th, 3rd) with a 1-based position. Here "/" and
    // "-" are dropped: 2024/001 becomes 2024001_1 and A-7 becomes A7_3.
    const QStringList names{QStringLiteral("2024001_1.pdf"), QStringLiteral("Missing_Invoice_Number_2.pdf"),
                            QStringLiteral("A7_3.pdf")};
    QCOMPARE(pdfs.written.size(), 3);
    for (int i = 0; i < 3; ++i)
        QCOMPARE(pdfs.written[i].second, f.workingFolder + QLatin1Char('/') + names[i]);
    const QString listPath = f.workingFolder + QStringLiteral("/LedvarImport.plist");
    const QVariantList list = readList(listPath);
    QCOMPARE(list.size(), 3);
    // Index 1 of the listing is 2024/001, because the unpaid invoice of the 6th is index 0. Its
    // dictionary plus the PDF path must be the list's first entry.
    QVariantMap expected = toDictionary(*f.session.invoicesController.arrangedObjects()[1]);
    expected.insert(QStringLiteral("path"), pdfs.written[0].second);
    QCOMPARE(list[0].toMap(), expected);
    QCOMPARE(f.log.lines.mid(0, 2), (QStringList{QStringLiteral("newLedvarArray.count: 3"),
                                                 QStringLiteral("path: ") + pdfs.written[0].second}));

    // Nothing answers the caller before every PDF is there.
    f.scheduler.runAll();
    QVERIFY(f.desktop.opened.empty());
    QCOMPARE(f.application.terminated, 0);
    // Releasing the PDFs ends the sheet, opens the callback once and terminates, in a single step.
    pdfs.release();
    QCOMPARE(f.sheetEnded, 1);
    QCOMPARE(f.desktop.opened.size(), size_t(1));
    const QUrl callback = f.desktop.opened.front();
    QCOMPARE(callback.toEncoded(),
             QByteArray("ledvar://action?key=importKeft&value=") + QUrl::toPercentEncoding(listPath) + "&kind=7%20%26%208");
    QCOMPARE(f.application.terminated, 1);
    QVERIFY(f.alerts.shown().empty());
}

void TestAccounting::emptyResultAlertsAndQuits()
{
    AccountingFixture f;
    f.addInvoice(QStringLiteral("S1"), 1, march(3));
    HeldPdfs pdfs;
    LedvarImportMode mode(f.session, pdfs, f.application, f.workingFolder, [&f] { ++f.sheetEnded; });
    // The only invoice has status 1, and "sent" takes only status 2, so the selection is empty.
    mode.doTheNewLedvarExport(f.request(QStringLiteral("sent")));
    f.scheduler.advance(0.36);
    QCOMPARE(f.sheetEnded, 1);
    QVERIFY(f.alerts.shown().empty());
    // The alert comes only on a second 0.36 s step, after the sheet has ended.
    f.scheduler.advance(0.36);
    QCOMPARE(f.alertMessages(),
             QStringList{QStringLiteral("Could not generate import data.\nPlease check your import settings in Ledvar.")});
    QCOMPARE(f.application.terminated, 1);
    QVERIFY(f.desktop.opened.empty());
    // An empty result leaves neither a list file nor PDFs behind.
    QVERIFY(!QFile::exists(f.workingFolder + QStringLiteral("/LedvarImport.plist")));
    QVERIFY(pdfs.written.isEmpty());
}

void TestAccounting::realPdfsOfThePartsExample()
{
    AccountingFixture f;
    f.addInvoice(QStringLiteral("A-7"), 2, march(2));
    f.addInvoice(QString(), 2, march(5));
    f.addInvoice(QStringLiteral("2024/001"), 2, march(10));
    PdfEngine engine;
    // Each invoice is rendered from a one-line HTML page with its number, so the real PDF engine
    // produces actual files.
    AccountingPdfWriter writer(engine, f.session, [](Record &invoice) {
        return QStringLiteral("<html><body><h1>Invoice %1</h1></body></html>").arg(invoice.text(QStringLiteral("number")));
    }, f.dir.path());
    AccountingImportPdfs pdfs(writer);
    LedvarImportMode mode(f.session, pdfs, f.application, f.workingFolder, [&f] { ++f.sheetEnded; });
    mode.doTheNewLedvarExport(f.request(QStringLiteral("sent")));
    f.scheduler.advance(0.36);
    QVERIFY(f.desktop.opened.empty());
    // Real rendering is not driven by the scheduler. `QTRY_COMPARE_WITH_TIMEOUT` keeps the event
    // loop running and polls for up to 60 seconds.
    QTRY_COMPARE_WITH_TIMEOUT(f.desktop.opened.size(), size_t(1), 60000);
    for (const QString &name : {QStringLiteral("2024001_1.pdf"), QStringLiteral("Missing_Invoice_Number_2.pdf"),
                                QStringLiteral("A7_3.pdf")}) {
        QFile pdf(f.workingFolder + QLatin1Char('/') + name);
        QVERIFY2(pdf.open(QIODevice::ReadOnly), qPrintable(name));
        // Each file must start with the PDF header bytes.
        QVERIFY(pdf.read(5) == "%PDF-");
        // The PDFs must not be readable by group or others.
        QCOMPARE(pdf.permissions() & (QFile::ReadGroup | QFile::ReadOther), QFile::Permissions());
    }
    // No temporary file stays beside the three PDFs and the list.
    QCOMPARE(QDir(f.workingFolder).entryList(QDir::Files | QDir::Hidden).size(), 4);
    QCOMPARE(f.application.terminated, 1);
}

void TestAccounting::sendToFileWithSummaryItems()
{
    AccountingFixture f;
    // Status 2 with an amount, a sent date and one item with tax 2 applied. This becomes the
    // second entry of the export list.
    Record *unpaid = f.addInvoice(QStringLiteral("R-1"), 2, march(3));
    unpaid->setValue(QStringLiteral("amount"), 119.0);
    unpaid->setValue(QStringLiteral("sent"), march(3));
    Record *item = f.context->insert(entity::Item);
    item->setValue(QStringLiteral("isTax2Applied"), true);
    unpaid->addToSet(QStringLiteral("items"), item);
    Record *paid = f.addInvoice(QStringLiteral("R-2"), 3, march(8));
    paid->setValue(QStringLiteral("paid"), march(9));
    f.addInvoice(QStringLiteral("Q"), 0, march(20), 0);
    // Export kind 0 with items kind 0 makes the export write one summary item per invoice instead
    // of the real items.
    f.defaults.setValue(QStringLiteral("prefsLedvarExportKind"), 0);
    f.defaults.setValue(QStringLiteral("prefsLedvarExportItemsKind"), 0);

    LedvarSendTo sendTo(f.session, f.workingFolder);
    // `sendToLedvar` returns the target's icon and text, and stores the range and count in the
    // defaults.
    const SendToTarget target = sendTo.sendToLedvar(0);
    QCOMPARE(target.imageName, QStringLiteral("LedvarIcon"));
    QCOMPARE(target.infoText, QStringLiteral("Send Invoices To Ledvar"));
    // The range spans the listed invoices, the quote left out.
    QCOMPARE(f.defaults.date(QStringLiteral("prefsLedvarExportBeginDate")), march(3));
    QCOMPARE(f.defaults.date(QStringLiteral("prefsLedvarExportEndDate")), march(8));
    // R-1 and R-2 count, and the quote of the 20th does not.
    QCOMPARE(f.defaults.integer(QStringLiteral("prefsLedvarExportCount")), 2);

    // Closing the sheet writes the export file and asks the desktop to open it.
    sendTo.closeLedvarSheet();
    const QString path = f.workingFolder + QStringLiteral("/brimsellExport.ldvkeft");
    QCOMPARE(f.desktop.opened, std::vector<QUrl>{QUrl::fromLocalFile(path)});
    const QVariantList list = readList(path);
    QCOMPARE(list.size(), 2);
    // `list[1]` is R-1, because R-2 on the 8th is listed first. Its summary item takes the invoice
    // number as title and the invoice amount.
    const QVariantMap summary = list[1].toMap().value(QStringLiteral("items")).toList().value(0).toMap();
    QCOMPARE(summary.value(QStringLiteral("title")).toString(), QStringLiteral("R-1"));
    QCOMPARE(summary.value(QStringLiteral("amount")).toDouble(), 119.0);
    // R-1 is unpaid, so its summary carries no paid date.
    QVERIFY(!summary.contains(QStringLiteral("paidDate")));
    QCOMPARE(summary.value(QStringLiteral("sentDate")).toDateTime(), march(3));
    QCOMPARE(summary.value(QStringLiteral("dateDate")).toDateTime(), march(3));
    QCOMPARE(summary.value(QStringLiteral("isTax1Applied")), QVariant(false));
    // The tax flags come from the invoice's items: only tax 2 was applied.
    QCOMPARE(summary.value(QStringLiteral("isTax2Applied")), QVariant(true));
    // The paid invoice R-2 is first in the list, and its summary carries the paid date of the 9th.
    QCOMPARE(list[0].toMap().value(QStringLiteral("items")).toList().value(0).toMap().value(QStringLiteral("paidDate")).toDateTime(),
             march(9));

    // Other items kinds keep the items; Brimsell has its own file.
    f.defaults.setValue(QStringLiteral("prefsLedvarExportItemsKind"), 1);
    QCOMPARE(sendTo.sendToLedvar(1).imageName, QStringLiteral("BrimsellPROIcon"));
    sendTo.closeLedvarSheet();
    const QVariantList brimsell = readList(f.workingFolder + QStringLiteral("/brimsellExport.brimskeft"));
    // With items kind 1 the entry is the invoice's full dictionary instead of a summary.
    QCOMPARE(brimsell.value(1).toMap(), toDictionary(*unpaid));
}

void TestAccounting::sendToRangeAsStored()
{
    AccountingFixture f;
    f.addInvoice(QStringLiteral("evening"), 1, march(31, 18));
    // The stored range runs from 09:00 to 09:00. `doTheFilter` uses these times as stored, so
    // 18:00 on the 31st is out, while `newLedvarArray` with the same dates counts whole days and
    // keeps it.
    f.defaults.setValue(QStringLiteral("prefsLedvarExportBeginDate"), march(1, 9));
    f.defaults.setValue(QStringLiteral("prefsLedvarExportEndDate"), march(31, 9));
    LedvarSendTo sendTo(f.session, f.workingFolder);
    sendTo.doTheFilter();
    QCOMPARE(sendTo.selection().size(), 0);
    QCOMPARE(newLedvarArray(f.session.invoicesController.arrangedObjects(), march(1, 9), march(31, 9),
                            QStringLiteral("kind")).size(), 1);
    f.defaults.setValue(QStringLiteral("prefsLedvarExportKind"), 7);
    f.defaults.setValue(QStringLiteral("prefsLedvarExportEndDate"), march(31, 23));
    sendTo.doTheFilter();
    // With kind 7 the count is 0, even though the end now reaches past 18:00.
    QCOMPARE(f.defaults.integer(QStringLiteral("prefsLedvarExportCount")), 0);
}

void TestAccounting::sendToFailuresAreShown()
{
    AccountingFixture f;
    f.addInvoice(QStringLiteral("R-1"), 1, march(3));
    // A plain file at the working folder's path makes writing the export fail.
    QFile blocker(f.workingFolder); // a file where the working folder belongs
    QVERIFY(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    LedvarSendTo sendTo(f.session, f.workingFolder);
    sendTo.sendToLedvar(0);
    sendTo.closeLedvarSheet();
    QCOMPARE(f.alertMessages(), QStringList{QStringLiteral("Could not write Ledvar/Brimsell export data.")});
    QVERIFY(f.desktop.opened.empty());

    // With the blocker gone, writing succeeds, and the desktop is now set to fail at opening the
    // file.
    QVERIFY(QFile::remove(f.workingFolder));
    f.alerts.clear();
    f.desktop.succeed = false;
    sendTo.closeLedvarSheet();
    QCOMPARE(f.alertMessages(), QStringList{QStringLiteral("Ledvar/Brimsell export file couldn't be opened. Please "
                                                           "ensure that Ledvar or Brimsell is installed on your Mac and running.")});

    f.alerts.clear();
    // The hint is a separate alert, titled "Hint!", that explains the command is obsolete.
    sendTo.newLedvarImportHint();
    QCOMPARE(f.alerts.shown().front().title, QStringLiteral("Hint!"));
    QVERIFY(f.alertMessages().front().startsWith(QStringLiteral("'Send To' is obsolete.")));
}

QTEST_MAIN(TestAccounting)
#include "tst_accounting.moc"
