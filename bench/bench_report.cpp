// The report of 10,000 listed invoices: from the report's generation to the page loaded in the report window, and
// its figures alone beside one SQL aggregate over the same documents.
#include "common/benchutil.h"
#include "common/generatedstore.h"
#include "doubles/manualscheduler.h"
#include "doubles/recordingdesktop.h"
#include "doubles/scriptedalerts.h"
#include "doubles/scriptedfilepanels.h"

#include "app/report/reportwindow.h"
#include "records/services/alerts.h"
#include "records/session/session.h"
#include "records/settings/userdefaults.h"
#include "records/store/objectcontext.h"
#include "render/report/reportfigures.h"

#include <QApplication>
#include <QEventLoop>
#include <QFile>
#include <QPageLayout>
#include <QTemporaryDir>
#include <QTimer>

#include <sqlite3.h>

using namespace keft;

namespace {

// Invoices in the generated store, and the number of timed runs whose best counts on each side.
constexpr int kDocuments = 10000;
constexpr int kRuns = 5;

// Counts and sums by status over the invoices, as the report's figures need them.
double sqlAggregateMs(const QString &path)
{
    sqlite3 *db = nullptr;
    sqlite3_open_v2(path.toUtf8().constData(), &db, SQLITE_OPEN_READONLY, nullptr);
    sqlite3_stmt *stmt = nullptr;
    // The store is opened read-only and the grouped query prepared once, outside the timing, so
    // each timed run only steps through the rows.
    sqlite3_prepare_v2(db,
                       "SELECT status, COUNT(*), SUM(amount), SUM(subAmount), SUM(dueAmount), SUM(paidAmount) "
                       "FROM \"Invoice\" WHERE kind = 1 GROUP BY status",
                       -1, &stmt, nullptr);
    const double ms = bench::bestMs(kRuns, [&] {
        double sink = 0;
        // Each run reads all status groups, adding column 2, SUM(amount), to the sink; the reset
        // lets the next run step the same statement again.
        while (sqlite3_step(stmt) == SQLITE_ROW)
            sink += sqlite3_column_double(stmt, 2);
        sqlite3_reset(stmt);
        // Comparing the sink keeps the summed values in use so the reading is not dropped; the
        // branch only prints an empty line.
        if (sink == 42)
            std::puts("");
    });
    sqlite3_finalize(stmt);
    sqlite3_close(db);
    return ms;
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    QApplication app(argc, argv);
    if (!bench::wanted("report"))
        return 0;
    // Ten thousand invoices with one item each, generated once and reused from the temporary
    // folder.
    const QString path = bench::generatedStore(kDocuments, 1);

    QTemporaryDir dir;
    UserDefaults defaults(dir.filePath(QStringLiteral("prefs.plist")));
    defaults.merge({{QStringLiteral("isReportHintShown"), true}, {QStringLiteral("prefsName"), QStringLiteral("Acme")}});
    SystemClock clock;
    // Delayed steps run only when the benchmark advances this scheduler, which lets the timed part
    // skip the report's delay.
    ManualScheduler scheduler;
    ScriptedAlerts alerts;
    ScriptedFilePanels panels;
    RecordingDesktop desktop;
    StderrLog log;
    Session session(defaults, {clock, scheduler, alerts, panels, desktop, log});
    session.setWorkingFolder(dir.path());
    // Copies the system's Chart.js build to the session's script path before any report is
    // generated.
    QFile::copy(QStringLiteral("/usr/share/javascript/chart.js/chart.min.js"), session.scriptPath());
    QString error;
    auto context = ObjectContext::open(path, &error);
    session.setContext(context.get());
    const QList<Record *> &listed = session.invoicesController.arrangedObjects();
    // The figures and timings must cover all 10,000 invoices; otherwise the listed count and any
    // open error are printed and the program exits with 1.
    if (listed.size() != kDocuments) {
        std::fprintf(stderr, "listed %lld documents: %s\n", qlonglong(listed.size()), qPrintable(error));
        return 1;
    }

    if (bench::wanted("report.figures")) {
        double sink = 0;
        // Totals are added to the sink so each run's result is used; the ratio divides the best
        // reportFigures time by the best SQL aggregate time.
        const double ours = bench::bestMs(kRuns, [&] { sink += reportFigures(listed).total; });
        bench::report("report.figures_10k.ratio_to_sqlite", ours / sqlAggregateMs(path), "x");
    }

    if (bench::wanted("report.generate")) {
        QPageLayout printSettings;
        ReportWindow window(session, printSettings);
        window.showReportsWindow();
        QEventLoop loop;
        // The same loop and connection serve every run; each reportLoaded ends one wait.
        QObject::connect(&window, &ReportWindow::reportLoaded, &loop, &QEventLoop::quit);
        // Times one report load: advancing the scheduler by 0.3 releases the pending generation,
        // then the loop waits for reportLoaded or at most 60 seconds.
        const auto loadedMs = [&] {
            QElapsedTimer timer;
            timer.start();
            scheduler.advance(0.3); // the delay itself is not part of the report
            QTimer::singleShot(60000, &loop, &QEventLoop::quit);
            loop.exec();
            return timer.nsecsElapsed() / 1e6;
        };
        // Untimed first load after showing the window, so the runs below meet warm processes.
        loadedMs(); // the first page also starts the web engine's processes
        double best = 1e300;
        for (int run = 0; run < kRuns; ++run) {
            // Each run asks for a new report and then waits for it; the least time of kRuns is
            // reported.
            window.generateReportAction();
            best = std::min(best, loadedMs());
        }
        bench::report("report.generate_10k.ms", best, "ms");
    }
    return 0;
}
