/*
 * Tests a ReportWindow on a session fixture through what a user sees: the one-time hint and
 * show/hide toggling, the busy indicator, drawn charts, the company name shown as text, the report
 * following list changes, no network loads, the date popover, the accessible print toggle, print
 * margins, and account book printing. WindowFixture prepares a working folder holding the chart
 * script, preset defaults and a window. Tests insert invoices, advance the fake scheduler to fire
 * the delayed report, and wait for reportLoaded. Page contents are read back by running JavaScript
 * in the web view, and printed PDFs through QPdfDocument and the pdftotext tool.
 */
#include "../records/sessionfixture.h"

#include "app/report/reportdatepopover.h"
#include "app/report/dialogpdfprintpanel.h"
#include "app/report/reportwindow.h"

#include <QAccessible>
#include <QApplication>
#include <QCheckBox>
#include <QFile>
#include <QPageLayout>
#include <QPdfDocument>
#include <QPrinter>
#include <QProcess>
#include <QProgressBar>
#include <QPushButton>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTcpServer>
#include <QTest>
#include <QTimer>
#include <QWebEnginePage>
#include <QWebEngineView>

using namespace keft;

namespace {

struct WindowFixture : test::SessionFixture
{
    // The print test later expects these to have changed to the printer's minimum margins plus
    // offsets, not these 30-point ones.
    QPageLayout printSettings{QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(30, 30, 30, 30)};
    std::unique_ptr<ReportWindow> window;

    WindowFixture()
    {
        session.setWorkingFolder(dir.path());
        // QFile::copy only returns false if the system file is missing or the target exists, and
        // the fixture goes on; the chart tests then find nothing drawn.
        QFile::copy(QStringLiteral("/usr/share/javascript/chart.js/chart.min.js"), session.scriptPath());
        // This pattern with the fake clock gives the date the comment line is checked against,
        // 01.03.2025.
        defaults.merge({{"prefsName", "Acme"}, {"prefsDatePattern", "%DAY%.%MONTHSHORT%.%YEARLONG%"}});
        // Built last, so the window sees the working folder, the script and the defaults set
        // above.
        window = std::make_unique<ReportWindow>(session, printSettings);
    }

    void addInvoice(qint64 status, double amount)
    {
        insert("Invoice", {{"kind", 1}, {"status", status}, {"amount", amount}, {"subAmount", amount},
                           {"date", clock.now()}});
        // Without rearranging, the controller's list would not yet hold the new invoice when the
        // report reads it.
        session.invoicesController.rearrange();
    }

    // Runs the delayed report and waits for its page.
    bool runReport()
    {
        // The spy exists before the scheduler fires, so a signal sent during advance() is not
        // missed.
        QSignalSpy loaded(window.get(), &ReportWindow::reportLoaded);
        // 0.3 is the delay the first test finds pending after showReportsWindow().
        scheduler.advance(0.3);
        // True only if the signal came within 30 s and its first argument reports success; last()
        // takes the newest load.
        return loaded.wait(30000) && loaded.last().value(0).toBool();
    }

    QVariant evaluate(const QString &script)
    {
        QVariant result;
        bool done = false;
        // runJavaScript answers asynchronously; the callback fills the locals and the wait below
        // spins the event loop until it runs.
        window->reportView()->page()->runJavaScript(script, [&](const QVariant &value) {
            result = value;
            done = true;
        });
        // On timeout the text "no answer" comes back, which toInt() turns into 0 and string
        // comparisons reject.
        if (!QTest::qWaitFor([&] { return done; }, 10000))
            return QStringLiteral("no answer");
        return result;
    }

    // Looks the child up by object name and type; nullptr if there is none.
    template <typename T> T *child(const char *name) { return window->findChild<T *>(QString::fromLatin1(name)); }
};

// The text of a PDF file as poppler's pdftotext reads it, pages ended by a form feed.
QString readByPdftotext(const QString &path)
{
    QProcess pdftotext;
    // "-" sends the text to standard output, read once the process ends or 30 s pass; if the tool
    // cannot start, the result is empty.
    pdftotext.start(QStringLiteral("pdftotext"), {QStringLiteral("-enc"), QStringLiteral("UTF-8"), path, QStringLiteral("-")});
    pdftotext.waitForFinished(30000);
    return QString::fromUtf8(pdftotext.readAllStandardOutput());
}

// Opaque pixels the chart drew onto its canvas.
const char *kPaintedPixels = R"(
    (function (id) {
        var c = document.getElementById(id), d = c.getContext('2d').getImageData(0, 0, c.width, c.height).data, n = 0;
        for (var i = 3; i < d.length; i += 4) if (d[i] > 0) ++n;
        return n;
    })('%1'))";

} // namespace

class TestReportWindow : public QObject
{
    Q_OBJECT

public:
    // QTEST_MAIN calls this before it creates the QApplication; Qt WebEngine needs shared OpenGL
    // contexts set that early.
    static void initMain() { QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts); }

private slots:
    // The first showReportsWindow() shows the hint, sets both range ends to today, shows the busy
    // bar instead of the view and schedules one report.
    void hintOnceToggleAndBusyState()
    {
        WindowFixture f;
        f.addInvoice(1, 100);
        f.window->showReportsWindow();
        QCOMPARE(f.alerts.shown().size(), size_t(1));
        QCOMPARE(f.alerts.shown()[0].title, QStringLiteral("Hint!"));
        QCOMPARE(f.defaults.date("reportDateL"), f.clock.now());
        QCOMPARE(f.defaults.date("reportDateR"), f.clock.now());
        QVERIFY(f.defaults.boolean("isReportHintShown"));
        QVERIFY(f.window->isVisible());
        QVERIFY(!f.window->reportView()->isVisible());
        QVERIFY(f.child<QProgressBar>("progressIndicator")->isVisible());
        QCOMPARE(f.scheduler.pending().size(), size_t(1));
        QCOMPARE(f.scheduler.pending()[0].at, 0.3);

        QVERIFY(f.runReport());
        QVERIFY(f.window->reportView()->isVisible());
        QVERIFY(!f.child<QProgressBar>("progressIndicator")->isVisible());

        // Once shown, each call toggles: this one hides the window, the next shows it again, and
        // the hint is still not repeated.
        f.window->showReportsWindow();
        QVERIFY(!f.window->isVisible());
        f.window->showReportsWindow();
        QVERIFY(f.window->isVisible());
        QCOMPARE(f.alerts.shown().size(), size_t(1));
    }

    // The chart script runs: both canvases hold a drawing, and the grabbed window shows it.
    void chartsDraw()
    {
        WindowFixture f;
        f.addInvoice(1, 100);
        f.addInvoice(3, 250);
        f.addInvoice(4, 80);
        f.window->showReportsWindow();
        QVERIFY(f.runReport());
        // More than 1000 opaque pixels on each canvas rules out an empty or barely touched chart.
        QVERIFY(f.evaluate(QString::fromLatin1(kPaintedPixels).arg("countsChart")).toInt() > 1000);
        QVERIFY(f.evaluate(QString::fromLatin1(kPaintedPixels).arg("sumsChart")).toInt() > 1000);

        QImage shot;
        // The web view paints its frames asynchronously, so the window is grabbed again and again
        // until chart colours show or 15 s pass.
        QVERIFY(QTest::qWaitFor([&] {
            shot = f.window->grab().toImage();
            const QRect view = f.window->reportView()->geometry();
            // Colour anywhere in the lower half of the page, where the charts are: not only white and grey.
            for (int y = view.center().y(); y < view.bottom(); y += 3)
                for (int x = view.left(); x < view.right(); x += 3) {
                    const QColor c = shot.pixelColor(x, y);
                    // Grey and white keep the three channels close; e.g. (200, 200, 200) fails
                    // both tests, while (54, 162, 235) passes with red minus blue at 181.
                    if (std::abs(c.red() - c.blue()) > 60 || std::abs(c.green() - c.blue()) > 60)
                        return true;
                }
            return false;
        }, 15000));
        if (!qEnvironmentVariableIsEmpty("KEFT_SCREENSHOT"))
            shot.save(qEnvironmentVariable("KEFT_SCREENSHOT"));
    }

    void pageShowsTheFiguresAsText()
    {
        WindowFixture f;
        // Markup in the company name must reach the page as text and never run.
        f.defaults.setValue("prefsName", "<script>window.hacked = 1</script>Acme");
        f.addInvoice(1, 100);
        f.window->showReportsWindow();
        QVERIFY(f.runReport());
        // Had the script tag been parsed, window.hacked would be the number 1.
        QCOMPARE(f.evaluate("typeof window.hacked").toString(), QStringLiteral("undefined"));
        QVERIFY(f.evaluate("document.querySelector('.comment').textContent").toString().startsWith(
            "Report - <script>window.hacked = 1</script>Acme - 01.03.2025"));
        QCOMPARE(f.evaluate("document.querySelector('.count .number').textContent").toString(), QStringLiteral("1"));
    }

    void followsTheListWhileVisible()
    {
        WindowFixture f;
        f.addInvoice(1, 100);
        // While the window is hidden, a list change schedules no report.
        f.window->listChanged();
        QVERIFY(f.scheduler.pending().empty());

        f.window->showReportsWindow();
        QVERIFY(f.runReport());
        f.addInvoice(1, 50);
        f.window->listChanged();
        // While visible, a change hides the view again until the new report loads, which then
        // counts both invoices.
        QVERIFY(!f.window->reportView()->isVisible());
        QVERIFY(f.runReport());
        QCOMPARE(f.evaluate("document.querySelector('.count .number').textContent").toString(), QStringLiteral("2"));
    }

    void loadsNothingFromTheNetwork()
    {
        WindowFixture f;
        // A local listener catches any connection the page might open.
        QTcpServer server;
        QVERIFY(server.listen(QHostAddress::LocalHost));
        const QString url = QStringLiteral("http://127.0.0.1:%1/").arg(server.serverPort());
        f.window->show();
        QSignalSpy loaded(f.window.get(), &ReportWindow::reportLoaded);
        f.window->reportView()->setHtml(QStringLiteral("<img src='%1a.png'><script src='%1b.js'></script>"
                                                       "<script>fetch('%1c').then(() => document.title = 'fetched', "
                                                       "() => document.title = 'refused');</script>"
                                                       "<iframe src='%1d'></iframe>")
                                            .arg(url));
        QVERIFY(loaded.wait(30000));
        // The image, script and frame hold the load up, the fetch its answer: a connection any of them made is
        // waiting in the listener's queue once the fetch has settled (or, never answered, stays pending).
        const auto title = [&] { return f.window->reportView()->title(); };
        // Waits until the fetch has settled or a connection is already queued, whichever comes
        // first.
        QTRY_VERIFY_WITH_TIMEOUT(title() == QLatin1String("refused") || title() == QLatin1String("fetched")
                                     || server.hasPendingConnections(),
                                 30000);
        // No queued connection and a refused fetch mean nothing reached the listener, and "1 + 1"
        // shows scripts still run, so the refusal does not come from scripts being off.
        QVERIFY(!server.waitForNewConnection(0));
        QCOMPARE(title(), QStringLiteral("refused"));
        QCOMPARE(f.evaluate("1 + 1").toInt(), 2);
    }

    void datePopoverEditsTheRange()
    {
        WindowFixture f;
        f.window->showReportsWindow();
        QVERIFY(f.runReport());
        auto *dateButton = f.child<QPushButton>("showDatePopover:");
        QCOMPARE(dateButton->accessibleName(), QStringLiteral("Date Range"));
        QTest::mouseClick(dateButton, Qt::LeftButton);
        auto *popover = f.window->findChild<ReportDatePopover *>();
        QVERIFY(popover && popover->isVisible());
        if (!qEnvironmentVariableIsEmpty("KEFT_SCREENSHOT"))
            popover->grab().save(qEnvironmentVariable("KEFT_SCREENSHOT"));
        auto *useRange = popover->findChild<QCheckBox *>("useReportDateRange");
        QVERIFY(!useRange->isChecked());
        // Space toggles the focused check box; the test expects the default to be stored and
        // exactly one report scheduled.
        QTest::keyClick(useRange, Qt::Key_Space);
        QVERIFY(f.defaults.boolean("useReportDateRange"));
        QCOMPARE(f.scheduler.pending().size(), size_t(1));
        // A second call while the popover is open closes it.
        f.window->showDatePopover();
        QVERIFY(!popover->isVisible());
    }

    // A screen reader's "Toggle" on Print opens the print panel, as a click does; cancelled, the button is back.
    void accessibleToggleOfPrintOpensThePrintPanel()
    {
        WindowFixture f;
        f.window->showReportsWindow();
        auto *print = f.child<QPushButton>("printReport:");
        QAccessibleInterface *button = QAccessible::queryAccessibleInterface(print);
        QVERIFY(button && button->actionInterface());
        QVERIFY(button->actionInterface()->actionNames().contains(QAccessibleActionInterface::toggleAction()));
        bool panelShown = false;
        // doAction() does not return while the modal panel is open, so this timer, run inside the
        // panel's event loop, records which dialog is on top and closes it.
        QTimer::singleShot(0, f.window.get(), [&panelShown] {
            QTRY_VERIFY(QApplication::activeModalWidget());
            panelShown = QApplication::activeModalWidget()->objectName() == QLatin1String("printPanel");
            QApplication::activeModalWidget()->close();
        });
        button->actionInterface()->doAction(QAccessibleActionInterface::toggleAction());
        QVERIFY(panelShown);
        // Cancelled, the print button goes back to unchecked.
        QVERIFY(!print->isChecked());
    }

    void printKeepsTheReportsMargins()
    {
        WindowFixture f;
        f.addInvoice(1, 100);
        f.window->showReportsWindow();
        QVERIFY(f.runReport());
        const QString path = f.dir.filePath("report.pdf");
        // The printer's minimum margins are read here because the window takes ownership of the
        // printer below.
        auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
        printer->setOutputFormat(QPrinter::PdfFormat);
        printer->setOutputFileName(path);
        printer->setPageSize(QPageSize(QPageSize::A4));
        const QMarginsF minimum = printer->pageLayout().minimumMargins();
        QSignalSpy ended(f.window.get(), &ReportWindow::printEnded);
        // printEnded carries whether the print succeeded.
        f.window->printReportTo(std::move(printer));
        QVERIFY(ended.wait(30000));
        QVERIFY(ended.last().value(0).toBool());
        // After a successful print the test expects the print button to remain checked.
        QVERIFY(f.child<QPushButton>("printReport:")->isChecked());

        // Left and bottom equal the minimum, top gains 10 points and right 20; with a zero minimum
        // all round that would be (0, 10, 20, 0).
        QCOMPARE(f.printSettings.margins(QPageLayout::Point),
                 QMarginsF(minimum.left(), minimum.top() + 10, minimum.right() + 20, minimum.bottom()));
        QPdfDocument pdf;
        QCOMPARE(pdf.load(path), QPdfDocument::Error::None);
        QVERIFY(pdf.pageCount() >= 1);
        // Printed to a file, the report is the page's own PDF: its text can be read, its charts are drawn.
        QVERIFY2(readByPdftotext(path).contains(QLatin1String("Acme")), qPrintable(readByPdftotext(path)));
        // 300 by 424 keeps A4's proportion: 300 × 297 / 210 ≈ 424.3.
        const QImage page = pdf.render(0, QSize(300, 424));
        int inked = 0;
        for (int y = 0; y < page.height(); ++y)
            for (int x = 0; x < page.width(); ++x)
                inked += page.pixelColor(x, y).alpha() > 0 && page.pixelColor(x, y).lightness() < 200;
        QVERIFY(inked > 200);
        if (!qEnvironmentVariableIsEmpty("KEFT_KEEP_PDF"))
            QFile::copy(path, qEnvironmentVariable("KEFT_KEEP_PDF"));
    }

    // The account book reaches a printer page by page at its own size.
    void accountBookPrintsEveryPage()
    {
        test::SessionFixture f;
        QList<Record *> documents;
        // Forty entries make the book run to more than one page, which the page-count check below
        // needs.
        for (int i = 0; i < 40; ++i)
            documents << f.insert("Invoice", {{"kind", 1}, {"number", QStringLiteral("RE-%1").arg(i)}});
        const QString book = f.dir.filePath("book.pdf");
        QFile file(book);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(accountBookDocument(documents, {"Acme", {}, "en_US"})->PDFDocument());
        file.close();

        const QString printed = f.dir.filePath("printed.pdf");
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(printed);
        // The printed file must have as many pages as the source; a missing source makes the call
        // return false.
        QVERIFY(DialogPdfPrintPanel::printPdfPages(book, printer));
        QPdfDocument source, result;
        QCOMPARE(source.load(book), QPdfDocument::Error::None);
        QCOMPARE(result.load(printed), QPdfDocument::Error::None);
        QVERIFY(source.pageCount() > 1);
        QCOMPARE(result.pageCount(), source.pageCount());
        QVERIFY(!DialogPdfPrintPanel::printPdfPages(f.dir.filePath("absent.pdf"), printer));
    }

    // "Print to File (PDF)" in the print panel gets the book's own PDF, whose text can be read, with the pages
    // the panel chose.
    void accountBookPrintedToAFileKeepsItsText_data()
    {
        // Page ranges in QPageRanges text form, e.g. "1,3" for the first and the third page.
        QTest::addColumn<QString>("ranges"); // as the panel hands them back; empty: all pages
        QTest::addColumn<QList<int>>("pages");
        QTest::newRow("all pages") << QString() << QList<int>{1, 2, 3};
        QTest::newRow("the second page") << QStringLiteral("2") << QList<int>{2};
        QTest::newRow("the first and the last") << QStringLiteral("1,3") << QList<int>{1, 3};
    }
    void accountBookPrintedToAFileKeepsItsText()
    {
        QFETCH(QString, ranges);
        QFETCH(QList<int>, pages);
        test::SessionFixture f;
        f.session.setWorkingFolder(f.dir.path());
        f.defaults.merge({{"prefsName", "Acme Books"}, {"isAccountBookPrintHintShown", true}});
        for (int i = 0; i < 40; ++i)
            f.insert("Invoice", {{"kind", 1}, {"number", QStringLiteral("RE-%1").arg(100 + i)},
                                 {"date", f.clock.now().addDays(i)}});
        f.session.invoicesController.rearrange();
        const QString output = f.dir.filePath("book file.pdf");
        // The callback takes the place of the user in the dialog: it chooses PDF output to the
        // given file, sets a page range when one is given, and accepts.
        DialogPdfPrintPanel panel(nullptr, [&](QPrinter &printer, QWidget *) {
            printer.setOutputFormat(QPrinter::PdfFormat);
            printer.setOutputFileName(output);
            if (!ranges.isEmpty()) {
                printer.setPrintRange(QPrinter::PageRange);
                printer.setPageRanges(QPageRanges::fromString(ranges));
            }
            return true;
        });
        // Besides the printed file, the book itself is written to AccountBook.pdf in the working
        // folder, which is loaded below.
        QVERIFY(printAccountBook(f.session, panel, QStringLiteral("en_US")));

        QPdfDocument book;
        QCOMPARE(book.load(f.dir.filePath("AccountBook.pdf")), QPdfDocument::Error::None);
        QCOMPARE(book.pageCount(), 3);
        // pdftotext ends every page with a form feed, so splitting leaves an empty trailing piece,
        // removed next.
        QStringList texts = readByPdftotext(output).split(QLatin1Char('\f'));
        texts.removeAll(QString());
        QCOMPARE(texts.size(), pages.size());
        for (int i = 0; i < pages.size(); ++i) {
            // pdftotext joins the small footer's "k / 3" up.
            QVERIFY2(texts[i].contains(QRegularExpression(QStringLiteral("\\b%1\\s*/\\s*3\\b").arg(pages[i]))),
                     qPrintable(texts[i]));
            // The company heads the first page; the last entry ends the last.
            QCOMPARE(texts[i].contains(QLatin1String("Acme Books")), pages[i] == 1);
            // RE-139 is 100 + 39, the number of the fortieth invoice.
            QCOMPARE(texts[i].contains(QLatin1String("RE-139")), pages[i] == 3);
        }
    }
};

// Creates the QApplication after calling initMain(), then runs every slot of TestReportWindow.
QTEST_MAIN(TestReportWindow)
#include "tst_reportwindow.moc"
