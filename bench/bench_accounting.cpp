// The accounting import of 100 invoices through the real engine: from the keft:// link to the callback, with
// every PDF written in the built-in design.
#include "common/benchutil.h"
#include "doubles/memorylog.h"
#include "doubles/recordingdesktop.h"
#include "doubles/scriptedalerts.h"
#include "doubles/scriptedfilepanels.h"

#include "exchange/accounting/accountingimportpdfs.h"
#include "exchange/accounting/ledvarimportmode.h"
#include "exchange/urlscheme/urlscheme.h"
#include "records/calc/invoicecalculation.h"
#include "records/services/applicationcontrol.h"
#include "records/session/session.h"
#include "records/settings/userdefaults.h"
#include "records/store/objectcontext.h"
#include "records/store/record.h"
#include "render/html/htmlbuilder.h"
#include "render/pdf/accountingpdfwriter.h"
#include "render/pdf/pdfengine.h"
#include "render/seeding/builtindesigns.h"

#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QGuiApplication>
#include <QTemporaryDir>
#include <QTimer>

using namespace keft;

int main(int argc, char **argv)
{
    // Qt honours this attribute only when it is set before the application object is constructed.
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    QGuiApplication app(argc, argv);
    if (!bench::wanted("accounting.import_100"))
        return 0;
    QTemporaryDir dir;
    UserDefaults defaults(dir.filePath(QStringLiteral("prefs.plist")));
    SystemClock clock;
    MainLoopScheduler scheduler;
    ScriptedAlerts alerts;
    ScriptedFilePanels panels;
    RecordingDesktop desktop;
    MemoryLog log;
    // With the real clock and the main-loop scheduler, the import runs on this thread's event
    // loop.
    Session session(defaults, Services{clock, scheduler, alerts, panels, desktop, log});
    QString error;
    auto context = ObjectContext::open(dir.filePath(QStringLiteral("Keft.zdat")), &error);
    if (!context || !loadTemplates(*context, defaults, log)) {
        std::fprintf(stderr, "bench_accounting: cannot set up the store\n");
        return 1;
    }
    session.setContext(context.get());
    // Invoice i is dated i minutes after noon, so all 100 fall on the same day, the last at 13:39.
    const QDateTime day(QDate(2025, 3, 10), QTime(12, 0));
    for (int i = 0; i < 100; ++i) {
        Record *invoice = context->insert(QStringLiteral("Invoice"));
        invoice->setValue(QStringLiteral("kind"), 1);
        invoice->setValue(QStringLiteral("status"), 3);
        invoice->setValue(QStringLiteral("number"), QStringLiteral("2025-%1").arg(i + 1));
        invoice->setValue(QStringLiteral("address"), QStringLiteral("Anna Berger\nLindenweg 4\n80331 München"));
        invoice->setValue(QStringLiteral("date"), day.addSecs(i * 60));
        for (int j = 1; j <= 3; ++j) {
            Record *item = context->insert(QStringLiteral("Item"));
            item->setValue(QStringLiteral("title"), QStringLiteral("Spare part number %1").arg(j));
            // Item j has j units at 12.5 + j, so the three items are 1 × 13.5, 2 × 14.5 and 3 ×
            // 15.5, each stored as float.
            item->setValue(QStringLiteral("unitCount"), float(j));
            item->setValue(QStringLiteral("baseAmount"), float(12.5 + j));
            invoice->addToSet(QStringLiteral("items"), item);
        }
        // Each invoice is calculated after its items are attached, so its stored figures cover all
        // three.
        calculateInvoice(*invoice, defaults, log);
    }
    // Rearranging makes both controllers show the new records; the callback takes the first
    // selected design, and value(0) yields null when none is selected.
    session.invoicesController.rearrange();
    session.designArrayController.rearrange();

    PdfEngine engine;
    // Warm-up runs before the timer starts, so the engine's start-up is not part of the measured
    // time.
    engine.warmUp();
    HtmlBuilder builder{defaults, QStringLiteral("en_US"), dir.path()};
    // For each invoice it is given, the callback builds the HTML from the first selected design in
    // Normal mode, with that invoice's own items.
    AccountingPdfWriter writer(engine, session, [&](Record &invoice) {
        const QList<Record *> designs = session.designArrayController.selectedObjects();
        return builder.invoiceHTMLStringFromInvoice(
            {designs.value(0), &invoice, RenderMode::Normal, {}, invoice.relatedSet(QStringLiteral("items"))});
    }, dir.path());
    AccountingImportPdfs pdfs(writer);
    QEventLoop loop;
    // If the import mode calls terminate, the loop quits and the timing ends; the other controls
    // have no windows to act on.
    struct QuittingControl final : ApplicationControl
    {
        QEventLoop &loop;
        explicit QuittingControl(QEventLoop &l) : loop(l) {}
        void terminate() override { loop.quit(); }
        void makeMainWindowTransparent() override {}
        void endAssistantSheet() override {}
        void closePreferencesWindow() override {}
        QString applicationPath() const override { return {}; }
    } quitting(loop);
    LedvarImportMode mode(session, pdfs, quitting, dir.filePath(QStringLiteral("Keft")), [] {});
    UrlScheme scheme(scheduler, log, [&mode](const LedvarRequest &request) { mode.doTheNewLedvarExport(request); });

    QElapsedTimer timer;
    timer.start();
    scheme.handleURL(QStringLiteral("keft://LedvarImport?key=2025-03-01&value=2025-03-31&kind=paid&id=7"));
    // A two-minute cap ends the loop if terminate never comes; the checks below then catch the
    // shortfall.
    QTimer::singleShot(120000, &loop, &QEventLoop::quit);
    loop.exec();
    // Nanoseconds to seconds: 3,250,000,000 ns reports as 3.25 s.
    const double seconds = timer.nsecsElapsed() / 1e9;
    const int written = int(QDir(dir.filePath(QStringLiteral("Keft"))).entryList({QStringLiteral("*.pdf")}).size());
    // Exactly one opened callback and exactly 100 PDFs are required; otherwise both counts go to
    // stderr and nothing is reported.
    if (desktop.opened.size() != 1 || written != 100) {
        std::fprintf(stderr, "bench_accounting: %d PDFs, %d callbacks\n", written, int(desktop.opened.size()));
        return 1;
    }
    bench::report("accounting.import_100.s", seconds, "s");
    return 0;
}
