// From the preview action to the first page painted in the preview's view, warm engine, a one-page invoice;
// beside the bare warm rendering of the same page to a PDF file in the same run.
#include "common/benchutil.h"
#include "doubles/memorylog.h"
#include "doubles/recordingdesktop.h"
#include "doubles/scriptedalerts.h"
#include "doubles/scriptedfilepanels.h"

#include "app/export/documentoutputs.h"
#include "app/mainwindow.h"
#include "widgets/fittedpdfview.h"
#include "app/preview/previewactions.h"
#include "app/preview/previewwindow.h"
#include "records/calc/invoicecalculation.h"
#include "records/session/session.h"
#include "records/settings/userdefaults.h"
#include "records/store/objectcontext.h"
#include "render/html/htmlbuilder.h"
#include "render/html/valueformatter.h"
#include "render/pdf/documentpaper.h"
#include "render/pdf/pdfengine.h"
#include "render/seeding/builtindesigns.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QTemporaryDir>
#include <QTimer>

#include <algorithm>

using namespace keft;

namespace {

// Sorts a copy and takes the middle element, or -1 when there are no values; with an even count it
// takes the upper of the two middle ones, e.g. twelve timings give index 6, the seventh smallest.
double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values.empty() ? -1 : values[values.size() / 2];
}

} // namespace

int main(int argc, char **argv)
{
    // Qt reads this attribute only before the application object exists, so it has to be set
    // before QApplication is built.
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    QApplication app(argc, argv);
    // The temporary folder holds the preferences, the store, the working folder and bare.pdf, and
    // is removed with its contents when main returns.
    QTemporaryDir dir;
    const QString work = dir.filePath(QStringLiteral("work"));
    QDir().mkpath(work);
    UserDefaults defaults(dir.filePath(QStringLiteral("prefs.plist")));
    SystemClock clock;
    MainLoopScheduler scheduler;
    ScriptedAlerts alerts;
    ScriptedFilePanels panels;
    RecordingDesktop desktop;
    MemoryLog log;
    // The session borrows the clock, scheduler, alerts, panels, desktop and log declared above, so
    // these are declared first and outlive it.
    Session session(defaults, Services{clock, scheduler, alerts, panels, desktop, log});
    session.setWorkingFolder(work);
    QString error;
    auto context = ObjectContext::open(dir.filePath(QStringLiteral("Keft.zdat")), &error);
    // Without an open store and loaded designs there is nothing to preview or render, so the
    // benchmark stops with exit code 1 before any timing.
    if (!context || !loadTemplates(*context, defaults, log)) {
        std::fprintf(stderr, "cannot set up the store and designs\n");
        return 1;
    }
    session.setContext(context.get());
    // Merged before the invoice is calculated and before either side renders, so the preview and
    // the bare render read the same settings.
    defaults.merge({{"prefsName", "Hartmann Werkstatt GmbH"}, {"tempPaperSize", 2}, {"tax1Enabled", true}});
    Record *document = context->insert(QStringLiteral("Invoice"));
    document->setValue("kind", 1);
    document->setValue("number", "2025-1");
    document->setValue("title", "Invoice");
    document->setValue("address", "Anna Berger\nLindenweg 4\n80331 München");
    document->setValue("date", QDateTime::currentDateTime());
    // Three items where item i has i units at 12.5 × i: 1 × 12.5, 2 × 25 and 3 × 37.5.
    for (int i = 1; i <= 3; ++i) {
        Record *item = context->insert(QStringLiteral("Item"));
        item->setValue("title", QStringLiteral("Spare part %1").arg(i));
        item->setValue("unitCount", i);
        item->setValue("baseAmount", 12.5 * i);
        document->addToSet("items", item);
    }
    // Rearranging first lets the freshly inserted invoice be selected; it is calculated before
    // anything renders it.
    session.invoicesController.rearrange();
    session.invoicesController.setSelectedObjects({document});
    calculateInvoice(session, *document);

    PdfEngine engine;
    MainWindow window;
    window.setSession(&session);
    window.show();
    // The preview window and the show-preview action are looked up once here, so neither lookup
    // falls inside the timed runs.
    DocumentOutputs outputs(window, session, engine, work);
    PreviewWindow &preview = *outputs.preview().previewWindow();
    QAction *showPreview = window.actions().action(ActionId::showPreview);

    // Everything above is set-up; if this figure was not asked for, the program ends before any
    // timing.
    if (!bench::wanted("preview.open"))
        return 0;
    // The HTML for the bare render is built once, outside the loop, so the bare side times only
    // the engine's rendering.
    const HtmlBuilder builder(defaults, userLocaleName(), work);
    const QString html = invoiceHTMLString(session, builder, {});
    // Both sides alternate, so that each run meets the engine in the same state; the first runs warm it.
    std::vector<double> opens;
    std::vector<double> bare;
    // Fourteen runs; runs 0 and 1 only warm up and are left out of both lists, leaving twelve
    // timings per side.
    for (int run = 0; run < 14; ++run) {
        {
            // The quit is posted through a zero timer so the loop ends after the paint handler has
            // returned, not inside it.
            QEventLoop loop;
            // Ends once the paint that drew the page image has been drawn: a paint of the empty view or of
            // blank paper does not count.
            const QMetaObject::Connection painted =
                QObject::connect(preview.pdfView(), &FittedPdfView::pagePainted, &loop,
                                 [&loop] { QTimer::singleShot(0, &loop, &QEventLoop::quit); });
            // The wait ends after at most 30 seconds; the elapsed time is recorded for a counted
            // run either way.
            QTimer::singleShot(30000, &loop, &QEventLoop::quit);
            QElapsedTimer timer;
            timer.start();
            showPreview->trigger();
            loop.exec();
            // Dropped before the next trigger so that later paints, such as those while closing,
            // do not post quits for this run.
            QObject::disconnect(painted);
            if (run > 1)
                opens.push_back(timer.nsecsElapsed() / 1e6);
            showPreview->trigger(); // closes it
            // Lets the closing be handled before the bare render starts its own loop.
            QCoreApplication::processEvents();
        }
        QEventLoop loop;
        QElapsedTimer timer;
        timer.start();
        bool written = false;
        // Renders the same HTML with the page layout from the defaults; the callback records
        // whether a file was written and quits the loop, so exec returns once the engine reports.
        engine.render({html, work, documentPageLayout(defaults), dir.filePath(QStringLiteral("bare.pdf"))},
                      [&](const PdfResult &result) {
                          written = result.written();
                          loop.quit();
                      });
        loop.exec();
        // A render that wrote nothing is left out of the bare timings.
        if (run > 1 && written)
            bare.push_back(timer.nsecsElapsed() / 1e6);
    }
    const double open = median(opens);
    const double pdf = median(bare);
    bench::report("preview.open_to_first_page.ms", open, "ms");
    // Ratio of the two medians; an empty bare list makes pdf -1 and the ratio negative.
    bench::report("preview.open.ratio_to_pdf", open / pdf, "x");
    window.setSession(nullptr);
    return 0;
}
