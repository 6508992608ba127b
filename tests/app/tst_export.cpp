/*
 * Checks the four invoice export commands through a PreviewFixture. Each command opens an export
 * sheet whose heading, kind and parent depend on how it was triggered, and whose OK button waits
 * for the sheetReady signal. The export's outcome then decides whether the document's status moves
 * from 0 to 1. Save panels are answered in advance with panels.answerNext, and delayed mail
 * hand-offs are released by advancing the fixture's scheduler. FakeXdgEmail records the arguments
 * the mail program receives; the exit code it reports comes from FAKE_XDG_EMAIL_EXIT.
 */
#include "previewfixture.h"
#include "../exchange/fakexdgemail.h"

#include "app/export/exportsheet.h"
#include "app/preview/previewwindow.h"
#include "records/settings/userdefaults.h"

#include <QFileInfo>
#include <QPushButton>

using namespace keft;
using namespace keft::test;

class ExportTest : public QObject
{
    Q_OBJECT

private slots:
    // Each row pairs an action name with the sheet heading and the kind number ExportActions
    // reports: 0 print, 1 PDF, 2 mail, 3 document file.
    void exportStrings_data()
    {
        QTest::addColumn<QString>("action");
        QTest::addColumn<QString>("heading");
        QTest::addColumn<int>("kind");
        QTest::newRow("print") << "printInvoice:" << "Print Invoice" << 0;
        QTest::newRow("pdf") << "pdfInvoice:" << "Export Invoice As PDF File" << 1;
        QTest::newRow("mail") << "emailInvoice:" << "Send PDF Invoice As Mail Attachment" << 2;
        QTest::newRow("document file") << "exportInvoice:" << "Export Invoice" << 3;
    }
    void exportStrings()
    {
        QFETCH(QString, action);
        QFETCH(QString, heading);
        QFETCH(int, kind);
        PreviewFixture f;
        f.design(QStringLiteral("A"), {"page"});
        f.document(1, 0, true, {{"title", "Rechnung"}, {"number", "R-1"}});
        // The print job title is built as prefsName, title and number joined by " - ", which gives
        // "Muster - Rechnung - R-1" here.
        f.defaults.setValue(QStringLiteral("prefsName"), QStringLiteral("Muster"));
        namedAction(f.window, action)->trigger();
        ExportSheet *sheet = f.exports().sheet();
        QVERIFY(sheet->isVisible());
        QCOMPARE(sheet->exportString(), heading);
        QCOMPARE(int(f.exports().kind()), kind);
        // The sheet is visible before its PDF is rendered, so OK must stay disabled until
        // sheetReady fires.
        QVERIFY(!sheet->okButton()->isEnabled()); // until the PDF is there
        QVERIFY(PreviewFixture::waitFor(&f.exports(), &ExportActions::sheetReady));
        QVERIFY(sheet->okButton()->isEnabled());
        // Triggered from the main window's action, the sheet is parented to the main window rather
        // than the preview.
        QCOMPARE(sheet->parentWidget(), &f.window);
        // Only the print stores the job title of the footer.
        QCOMPARE(f.defaults.string("currentPrintJobTitle"),
                 kind == 0 ? QStringLiteral("Muster - Rechnung - R-1") : QString());
        // Rejecting hides the sheet without exporting.
        sheet->reject();
        QVERIFY(!sheet->isVisible());
    }

    // The preview's own buttons (tag 0) attach the sheet to the preview window.
    void previewButtonsAttachToThePreview()
    {
        PreviewFixture f;
        f.design(QStringLiteral("A"), {"page"});
        f.document(1, 0);
        f.trigger("showPreview:");
        QVERIFY(PreviewFixture::waitFor(&f.preview(), &PreviewActions::previewShown));
        PreviewWindow *preview = f.preview().previewWindow();
        // The preview's button is found by its action name and clicked directly, so the sheet
        // comes from the preview's own controls.
        QTest::mouseClick(preview->findChild<QPushButton *>("pdfInvoice:"), Qt::LeftButton);
        QCOMPARE(f.exports().sheet()->parentWidget(), preview);
        QVERIFY(PreviewFixture::waitFor(&f.exports(), &ExportActions::sheetReady));
        f.exports().sheet()->reject();
    }

    // Marked sent only 0 -> 1, only after the file was saved, never a quote, never when the setting is off.
    void savingAsPdfMarksOnlyAfterSuccess_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<int>("status");
        QTest::addColumn<bool>("markSetting");
        QTest::addColumn<bool>("save");
        QTest::addColumn<int>("expected");
        // Kind 1 is an invoice and kind 0 a quote; only status 0 can become 1. For example, the
        // partly paid row starts at 4, saves with the setting on, and still expects 4.
        QTest::newRow("created invoice saved") << 1 << 0 << true << true << 1;
        QTest::newRow("panel cancelled") << 1 << 0 << true << false << 0;
        QTest::newRow("quote") << 0 << 0 << true << true << 0;
        QTest::newRow("paid stays paid") << 1 << 3 << true << true << 3;
        QTest::newRow("partly paid stays") << 1 << 4 << true << true << 4;
        QTest::newRow("setting off") << 1 << 0 << false << true << 0;
    }
    void savingAsPdfMarksOnlyAfterSuccess()
    {
        QFETCH(int, kind);
        QFETCH(int, status);
        QFETCH(bool, markSetting);
        QFETCH(bool, save);
        QFETCH(int, expected);
        PreviewFixture f;
        f.design(QStringLiteral("A"), {"first", "second", "third"});
        // The slash in "R/7" cannot stand in a file name, so the proposed name checked below turns
        // it into "R-7".
        Record *document = f.document(kind, status, true, {{"title", "Rechnung"}, {"number", "R/7"}});
        f.defaults.setValue(QStringLiteral("markInvoiceAsSent"), markSetting);
        f.defaults.setValue(QStringLiteral("prefsName"), QStringLiteral("Muster"));
        // With tempPrintNumbers on, each page gets a footer from the locPageOf format, so the
        // three design pages read "Page 1 of 3" through "Page 3 of 3".
        f.defaults.setValue(QStringLiteral("tempPrintNumbers"), true);
        f.defaults.setValue(QStringLiteral("locPageOf"), QStringLiteral("Page %ld of %ld"));
        const QString target = f.dir.filePath(QStringLiteral("saved.pdf"));
        // Answering nullopt makes the save panel report a cancel, so no file is written.
        f.panels.answerNext(save ? std::optional<QString>(target) : std::nullopt);
        QSignalSpy handedOut(&f.exports(), &ExportActions::handedOut);
        QVERIFY(f.exportBy("pdfInvoice:"));
        // handedOut fires exactly once in every row, including the cancelled panel.
        QCOMPARE(handedOut.size(), 1);
        QCOMPARE(document->integer(QStringLiteral("status")), expected);
        QCOMPARE(f.panels.saveRequests().back().title, QStringLiteral("Export As PDF File"));
        QCOMPARE(f.panels.saveRequests().back().proposedName, QStringLiteral("Muster - Rechnung - R-7.pdf"));
        QCOMPARE(QFileInfo::exists(target), save);
        if (save) {
            // The saved file is the shown PDF with the page footer on every page.
            const QStringList pages = pdfText(target).split(QLatin1Char('\f'));
            QCOMPARE(pages.size(), 3);
            QVERIFY(pages[0].contains("first") && pages[0].contains("Page 1 of 3"));
            QVERIFY(pages[2].contains("third") && pages[2].contains("Page 3 of 3"));
        }
    }

    // The mail PDF goes to the mail program; the invoice is marked only once the program took it.
    void mailingHandsOverThenMarks_data()
    {
        // The exit code is a QByteArray because qputenv takes its value as bytes.
        QTest::addColumn<QByteArray>("exitCode");
        QTest::addColumn<int>("expected");
        QTest::newRow("handed over") << QByteArray("0") << 1;
        QTest::newRow("mail program failed") << QByteArray("4") << 0;
    }
    void mailingHandsOverThenMarks()
    {
        QFETCH(QByteArray, exitCode);
        QFETCH(int, expected);
        FakeXdgEmail fake;
        qputenv("FAKE_XDG_EMAIL_EXIT", exitCode);
        PreviewFixture f;
        f.design(QStringLiteral("A"), {"mailed page"});
        Record *document = f.document(1, 0, true,
                                      {{"title", "Rechnung"}, {"number", "R-9"}, {"emailAddress", "kunde@firma.example"}});
        f.defaults.setValue(QStringLiteral("markInvoiceAsSent"), true);
        f.defaults.setValue(QStringLiteral("prefsName"), QStringLiteral("Muster"));
        f.defaults.setValue(QStringLiteral("tempEmailBody"), QStringLiteral("Hallo"));
        QSignalSpy handedOut(&f.exports(), &ExportActions::handedOut);
        QVERIFY(f.exportBy("emailInvoice:"));
        // The hand-over is scheduled 0.3 s ahead on the fixture's scheduler. Until it is advanced,
        // the program has received nothing and the status is still 0.
        QVERIFY(fake.arguments().isEmpty()); // 0.3 s later
        QCOMPARE(document->integer(QStringLiteral("status")), 0);
        f.scheduler.advance(0.3);
        // Waits up to 20000 ms, since the mail program runs as a separate process.
        QVERIFY(handedOut.wait(20000));
        QCOMPARE(document->integer(QStringLiteral("status")), expected);
        const QStringList argv = fake.arguments();
        // Argument 2 holds the subject, 4 the body, 6 the attached PDF's path and 7 the recipient.
        // The body is tempEmailBody followed by three newlines, 96 dashes and two newlines.
        QCOMPARE(argv.size(), 8);
        QCOMPARE(argv[2], QStringLiteral("Muster - Rechnung - R-9"));
        QCOMPARE(argv[4], QStringLiteral("Hallo\n\n\n") + QString(96, QLatin1Char('-')) + QStringLiteral("\n\n"));
        QCOMPARE(QFileInfo(argv[6]).fileName(), QStringLiteral("PDFInvoice.pdf"));
        QVERIFY(pdfText(argv[6]).contains("mailed page"));
        QCOMPARE(argv[7], QStringLiteral("kunde@firma.example"));
    }

    // The writer's return value alone decides marking: true moves status 0 to 1, false leaves it
    // at 0.
    void documentFileKindCallsItsWriter_data()
    {
        QTest::addColumn<bool>("written");
        QTest::addColumn<int>("expected");
        QTest::newRow("written") << true << 1;
        QTest::newRow("not written") << false << 0;
    }
    void documentFileKindCallsItsWriter()
    {
        QFETCH(bool, written);
        QFETCH(int, expected);
        PreviewFixture f;
        f.design(QStringLiteral("A"), {"page"});
        Record *document = f.document(1, 0);
        f.defaults.setValue(QStringLiteral("markInvoiceAsSent"), true);
        QList<Record *> exported;
        // Replaces the document-file writer with a lambda that records the record it is given and
        // returns the row's result; the parent widget is ignored.
        f.exports().setDocumentFileExport([&](Record &record, QWidget *) {
            exported << &record;
            return written;
        });
        QVERIFY(f.exportBy("exportInvoice:"));
        // The writer must be called exactly once, with the current document.
        QCOMPARE(exported, QList<Record *>{document});
        QCOMPARE(document->integer(QStringLiteral("status")), expected);
    }

    void cancelMarksNothing()
    {
        PreviewFixture f;
        f.design(QStringLiteral("A"), {"page"});
        Record *document = f.document(1, 0);
        f.defaults.setValue(QStringLiteral("markInvoiceAsSent"), true);
        f.trigger("pdfInvoice:");
        // The cancel comes before rendering finishes; sheetReady still fires afterwards, but the
        // sheet stays hidden, no save panel is requested and the status stays 0.
        f.exports().sheet()->reject(); // before the PDF is there
        QVERIFY(PreviewFixture::waitFor(&f.exports(), &ExportActions::sheetReady));
        QVERIFY(!f.exports().sheet()->isVisible());
        QCOMPARE(document->integer(QStringLiteral("status")), 0);
        QVERIFY(f.panels.saveRequests().empty());
    }
};

QTEST_MAIN(ExportTest)
#include "tst_export.moc"
