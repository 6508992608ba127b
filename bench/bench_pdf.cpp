// From a document to its finished PDF: a one-page, a ten-page and a fifty-page invoice through the warm engine
// (the cost of a page must not grow with the length of the document), one page printed right after ten, with the
// stages of ours around the engine's load and print (the page's HTML with its rows, the page footer stamped on the
// ten pages), beside headless Chromium printing the same HTML file (a process start per print) and beside a fixed
// 0.95 s wait before every print; and 100 accounting PDFs in one burst.
#include "common/benchutil.h"
#include "doubles/memorylog.h"
#include "doubles/recordingdesktop.h"
#include "doubles/scriptedalerts.h"
#include "doubles/scriptedfilepanels.h"

#include "records/calc/invoicecalculation.h"
#include "records/services/alerts.h"
#include "records/services/clock.h"
#include "records/services/desktop.h"
#include "records/services/filepanels.h"
#include "records/services/log.h"
#include "records/services/scheduler.h"
#include "records/session/session.h"
#include "records/settings/userdefaults.h"
#include "records/store/objectcontext.h"
#include "render/footer/footerstamp.h"
#include "render/html/htmlbuilder.h"
#include "render/pdf/accountingpdfwriter.h"
#include "render/pdf/documentpaper.h"
#include "render/pdf/pdfengine.h"
#include "render/seeding/builtindesigns.h"

#include <QDir>
#include <QEventLoop>
#include <QGuiApplication>
#include <QPdfDocument>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTimer>

#include <algorithm>
#include <cstdio>

using namespace keft;

namespace {

// Used as the denominator of the one-page ratio and reported as it stands under its own key.
constexpr double kFixedDelayMs = 950;

// Takes its own copy to sort, so the caller's vector keeps its order. For an even count it takes
// the upper middle: {1, 2, 3, 4} gives index 2, which is 3. An empty vector gives 0.
double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values.empty() ? 0 : values[values.size() / 2];
}

bool renderAndWait(PdfEngine &engine, PdfJob job)
{
    bool written = false;
    QEventLoop loop;
    engine.render(std::move(job), [&](const PdfResult &result) {
        written = result.written();
        loop.quit();
    });
    loop.exec();
    return written;
}

// Returns 0 when QPdfDocument cannot load the file, so 0 means no readable PDF at that path.
int pageCount(const QString &path)
{
    QPdfDocument pdf;
    return pdf.load(path) == QPdfDocument::Error::None ? pdf.pageCount() : 0;
}

// Members are built in declaration order, and that order is relied on. dir comes first because
// defaults and builder take paths inside it, and session comes after defaults and the six services
// it is given.
struct Workbench
{
    QTemporaryDir dir;
    UserDefaults defaults{dir.filePath(QStringLiteral("prefs.plist"))};
    SystemClock clock;
    MainLoopScheduler scheduler;
    ScriptedAlerts alerts;
    ScriptedFilePanels panels;
    RecordingDesktop desktop;
    MemoryLog log;
    Session session{defaults, Services{clock, scheduler, alerts, panels, desktop, log}};
    std::unique_ptr<ObjectContext> context;
    Record *design = nullptr;
    PdfEngine engine;
    HtmlBuilder builder{defaults, QStringLiteral("en_US"), dir.path()};

    // Opens the store in the temporary directory and loads the templates into it before attaching
    // it to the session. It then merges the bench's settings and takes the first Design. It
    // returns false if the store, the templates or a design is missing. value(0) on an empty list
    // gives nullptr.
    bool open()
    {
        QString error;
        context = ObjectContext::open(dir.filePath(QStringLiteral("Keft.zdat")), &error);
        if (!context || !loadTemplates(*context, defaults, log))
            return false;
        session.setContext(context.get());
        defaults.merge({{"prefsName", "Hartmann Werkstatt GmbH"}, {"tempPaperSize", 2}, {"tax1Enabled", true},
                        {"tax1Title", "VAT"}, {"locDescription", "Description"}, {"locTotal", "Total"}});
        design = context->fetchAll(QStringLiteral("Design")).value(0);
        return design != nullptr;
    }

    // Inserts an invoice with `items` items and runs calculateInvoice before returning it, so its
    // totals are set. Starting at i = 1, unitCount cycles 2, 3, 4, 1 and baseAmount rises by 1
    // from 13.5.
    Record *invoice(int items)
    {
        Record *document = context->insert(QStringLiteral("Invoice"));
        document->setValue("kind", 1);
        document->setValue("number", QStringLiteral("2025-%1").arg(context->fetchAll("Invoice").size()));
        document->setValue("title", "Invoice");
        document->setValue("address", "Anna Berger\nLindenweg 4\n80331 München");
        document->setValue("date", QDateTime::currentDateTime());
        document->setValue("tax1Percent", 0.19);
        for (int i = 1; i <= items; ++i) {
            Record *item = context->insert(QStringLiteral("Item"));
            item->setValue("title", QStringLiteral("Spare part number %1").arg(i));
            item->setValue("unit", "pcs");
            item->setValue("unitCount", i % 4 + 1);
            item->setValue("baseAmount", 12.5 + i);
            item->setValue("isTax1Applied", true);
            item->setValue("tax1Percent", 0.19);
            document->addToSet("items", item);
        }
        calculateInvoice(*document, defaults, log);
        return document;
    }

    // The page HTML for the document in Normal mode with the bench's design, taking the rows from
    // the document's items set.
    QString html(const Record &document) const
    {
        return builder.invoiceHTMLStringFromInvoice(
            {design, &document, RenderMode::Normal, {}, document.relatedSet(QStringLiteral("items"))});
    }

    // From the document to its PDF on disk, in milliseconds; negative when no PDF came out.
    double documentToPdfMs(const Record &document, const QString &path)
    {
        // The time covers building the HTML as well as the engine's load and print.
        QElapsedTimer timer;
        timer.start();
        const bool written = renderAndWait(engine, {html(document), dir.path(), documentPageLayout(defaults), path});
        return written ? timer.nsecsElapsed() / 1e6 : -1;
    }

    // An invoice whose PDF has `pages` pages, found by a few trial prints.
    Record *invoiceOfPages(int pages)
    {
        // The first guess is 24 items a page. After each trial print, the item count is scaled by
        // the ratio of wanted to printed pages and nudged by one toward the target. For example,
        // for 10 pages, 240 items printing 8 pages gives 240 × 10 / 8 + 1 = 301, and 12 pages
        // gives 200 − 1 = 199.
        int items = 24 * pages;
        for (int attempt = 0; attempt < 5; ++attempt) {
            Record *document = invoice(items);
            const QString path = dir.filePath(QStringLiteral("trial.pdf"));
            documentToPdfMs(*document, path);
            const int printed = pageCount(path);
            // A page count of 0 means the trial PDF could not be read; that document is returned
            // as it is.
            if (printed == pages || printed == 0)
                return document;
            items = std::max(1, items * pages / printed + (printed > pages ? -1 : 1));
        }
        // After five misses, one more invoice is built with the last count and returned without a
        // trial print. Every attempt leaves its invoice in the store.
        return invoice(items);
    }
};

// One untimed print comes first, then `runCount` timed prints to the same path, and the median is
// returned. The page count of the last output goes to stderr so the run shows what was printed.
double warmMs(Workbench &bench, const Record &document, const char *name, int runCount = 20)
{
    const QString path = bench.dir.filePath(QStringLiteral("%1.pdf").arg(QLatin1String(name)));
    bench.documentToPdfMs(document, path); // the engine has started; this warms the page for the document
    std::vector<double> runs;
    for (int i = 0; i < runCount; ++i)
        runs.push_back(bench.documentToPdfMs(document, path));
    std::fprintf(stderr, "%s: %d pages\n", name, pageCount(path));
    return median(runs);
}

// The median of `runs` runs of `stage`, in milliseconds.
template<typename Stage>
double stageMs(Stage stage, int runs = 20)
{
    std::vector<double> times;
    for (int i = 0; i < runs; ++i) {
        QElapsedTimer timer;
        timer.start();
        // Whatever the stage returns is discarded; only its time is kept.
        stage();
        times.push_back(timer.nsecsElapsed() / 1e6);
    }
    return median(times);
}

// Prints the document once, untimed, then measures only stampPageFooter reading that PDF and
// writing a stamped copy. The footer settings stay the same for every run.
double footerStampMs(Workbench &bench, const Record &document)
{
    const QString printed = bench.dir.filePath(QStringLiteral("ten-pages.pdf"));
    bench.documentToPdfMs(document, printed);
    PageFooter footer;
    footer.printNumbers = true;
    footer.printDetails = true;
    footer.pageOf = QStringLiteral("Page %ld of %ld");
    footer.jobTitle = QStringLiteral("Invoice ") + document.text(QStringLiteral("number"));
    const QString stamped = bench.dir.filePath(QStringLiteral("ten-pages-stamped.pdf"));
    return stageMs([&] { stampPageFooter(printed, stamped, footer, FileMode::Private); });
}

// Writes the page HTML to a file and prints it with headless Chromium three times, returning the
// median. Each run starts a fresh process, so its start-up time is included in the measurement. It
// returns -1 when Chromium is not on PATH, the HTML cannot be written, or any run leaves no PDF.
double chromiumMs(Workbench &bench, const Record &document, const char *name)
{
    const QString chromium = QStandardPaths::findExecutable(QStringLiteral("chromium"));
    if (chromium.isEmpty()) {
        std::fprintf(stderr, "chromium not found (apt-get install chromium)\n");
        return -1;
    }
    const QString htmlPath = bench.dir.filePath(QStringLiteral("%1.html").arg(QLatin1String(name)));
    QFile file(htmlPath);
    if (!file.open(QIODevice::WriteOnly))
        return -1;
    file.write(bench.html(document).toUtf8());
    file.close();
    std::vector<double> runs;
    for (int i = 0; i < 3; ++i) {
        // A new empty profile directory for each run, so no run reuses a profile that an earlier
        // run left behind.
        QTemporaryDir profile;
        const QString out = bench.dir.filePath(QStringLiteral("%1-chromium.pdf").arg(QLatin1String(name)));
        // Removed before each run, so the exists check afterwards proves that this run wrote the
        // file.
        QFile::remove(out);
        QProcess process;
        process.setProcessChannelMode(QProcess::MergedChannels);
        QElapsedTimer timer;
        timer.start();
        process.start(chromium, {"--headless", "--no-sandbox", "--disable-gpu", "--no-first-run",
                                 "--disable-background-networking", "--disable-component-update", "--disable-sync",
                                 "--user-data-dir=" + profile.path(), "--no-pdf-header-footer",
                                 "--print-to-pdf=" + out, QUrl::fromLocalFile(htmlPath).toString()});
        process.waitForFinished(120000);
        const double ms = timer.nsecsElapsed() / 1e6;
        if (!QFile::exists(out))
            return -1;
        runs.push_back(ms);
    }
    return median(runs);
}

// The invoices are built before the timer starts, so only the writing is timed. All writes are
// queued first, then the event loop waits for allWritten. A shortfall in written files is reported
// on stderr, but the elapsed seconds are still returned.
double accountingSeconds(Workbench &bench, int count)
{
    QList<Record *> invoices;
    for (int i = 0; i < count; ++i)
        invoices << bench.invoice(3);
    AccountingPdfWriter writer(bench.engine, bench.session, [&](Record &invoice) { return bench.html(invoice); },
                               bench.dir.path());
    // The output directory must exist before any write is queued into it.
    QDir(bench.dir.path()).mkdir(QStringLiteral("ledvar"));
    QEventLoop loop;
    // Connected before anything is queued, so allWritten cannot be emitted with no loop listening.
    QObject::connect(&writer, &AccountingPdfWriter::allWritten, &loop, &QEventLoop::quit);
    QElapsedTimer timer;
    timer.start();
    for (int i = 0; i < count; ++i)
        writer.writeLedvarImportPDFForInvoice(*invoices[i], bench.dir.filePath(QStringLiteral("ledvar/%1.pdf").arg(i + 1)));
    loop.exec();
    const double seconds = timer.nsecsElapsed() / 1e9;
    const int written = int(QDir(bench.dir.filePath(QStringLiteral("ledvar"))).entryList(QDir::Files).size());
    if (written != count)
        std::fprintf(stderr, "accounting: %d of %d PDFs written\n", written, count);
    return seconds;
}

} // namespace

int main(int argc, char **argv)
{
    // This attribute must be set before the application object is created, as Qt requires.
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    QGuiApplication app(argc, argv);
    Workbench bench;
    if (!bench.open()) {
        std::fprintf(stderr, "cannot set up the store and designs\n");
        return 1;
    }
    // The engine is started before any document, so no measured print pays for its start-up.
    bench.engine.warmUp();
    Record *onePage = bench.invoice(3);
    // Built once and shared by every stage below that prints ten pages.
    Record *tenPages = bench.invoiceOfPages(10);

    if (bench::wanted("pdf.warm_one_page")) {
        const double ms = warmMs(bench, *onePage, "one-page");
        bench::report("pdf.warm_one_page.ms", ms, "ms");
        bench::report("pdf.warm_one_page.ratio_to_fixed_delay", ms / kFixedDelayMs, "x");
    }
    // The fifty-page ratio needs the ten-page time, so either fifty-page key also causes the
    // ten-page measurement.
    const bool wantsFifty = bench::wanted("pdf.warm_fifty_pages") || bench::wanted("pdf.pages_50_to_10");
    double tenPagesMs = 0;
    // Left at 0 when no ten-page or fifty-page key is wanted.
    if (bench::wanted("pdf.warm_ten_pages") || wantsFifty)
        tenPagesMs = warmMs(bench, *tenPages, "ten-pages");
    if (bench::wanted("pdf.warm_ten_pages"))
        bench::report("pdf.warm_ten_pages.ms", tenPagesMs, "ms");
    if (wantsFifty) {
        // Fewer runs: each of them takes seconds.
        const double fiftyPagesMs = warmMs(bench, *bench.invoiceOfPages(50), "fifty-pages", 10);
        if (bench::wanted("pdf.warm_fifty_pages"))
            bench::report("pdf.warm_fifty_pages.ms", fiftyPagesMs, "ms");
        if (bench::wanted("pdf.pages_50_to_10"))
            bench::report("pdf.pages_50_to_10.ratio", fiftyPagesMs / tenPagesMs, "x");
    }
    if (bench::wanted("pdf.one_page_after_ten")) {
        // Documents of both lengths in turn, as a user goes through a list: the short one must not pay for the
        // long one before it.
        const QString path = bench.dir.filePath(QStringLiteral("in-turn.pdf"));
        std::vector<double> runs;
        // Each pair prints the ten-page invoice and then the one-page invoice to the same path;
        // only the one-page print is kept.
        for (int i = 0; i < 10; ++i) {
            bench.documentToPdfMs(*tenPages, path);
            runs.push_back(bench.documentToPdfMs(*onePage, path));
        }
        bench::report("pdf.one_page_after_ten.ms", median(runs), "ms");
    }
    if (bench::wanted("pdf.ten_pages_html"))
        bench::report("pdf.ten_pages_html.ms", stageMs([&] { bench.html(*tenPages); }), "ms");
    if (bench::wanted("pdf.ten_pages_footer_stamp"))
        bench::report("pdf.ten_pages_footer_stamp.ms", footerStampMs(bench, *tenPages), "ms");
    if (bench::wanted("pdf.chromium_one_page"))
        bench::report("pdf.chromium_one_page.ms", chromiumMs(bench, *onePage, "one-page"), "ms");
    if (bench::wanted("pdf.chromium_ten_pages"))
        bench::report("pdf.chromium_ten_pages.ms", chromiumMs(bench, *tenPages, "ten-pages"), "ms");
    // No print happens here; the constant is reported so it can sit beside the measured times.
    if (bench::wanted("pdf.original_fixed_delay"))
        bench::report("pdf.original_fixed_delay.ms", kFixedDelayMs, "ms");
    // 100 invoices of three items each, timed in seconds.
    if (bench::wanted("pdf.accounting_100"))
        bench::report("pdf.accounting_100.s", accountingSeconds(bench, 100), "s");
    return 0;
}
