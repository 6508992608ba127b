// The first opening of the preferences window with 200 designs in the store: building every pane, loading the
// design list and the selected design into the coloured editors, and showing the window.

#include "common/benchutil.h"
#include "doubles/fixedclock.h"
#include "doubles/manualscheduler.h"
#include "doubles/memorylog.h"
#include "doubles/recordingdesktop.h"
#include "doubles/scriptedalerts.h"
#include "doubles/scriptedfilepanels.h"

#include "preferences/window/preferenceswindow.h"
#include "records/services/alerts.h"
#include "records/services/clock.h"
#include "records/services/desktop.h"
#include "records/services/filepanels.h"
#include "records/services/log.h"
#include "records/services/scheduler.h"
#include "records/session/session.h"
#include "records/settings/userdefaults.h"
#include "records/store/objectcontext.h"
#include "records/store/record.h"
#include "render/pdf/pdfengine.h"

#include <QApplication>
#include <QFile>
#include <QTemporaryDir>

using namespace keft;

// Fills a new store with 200 designs and selects one in the settings. It then times a single
// opening of the preferences window: construction, show and one pass of the event queue. It
// reports that one measurement, not a best of several.
int main(int argc, char **argv)
{
    // Keeps a platform that is already set in the environment and only falls back to offscreen.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    if (!bench::wanted("prefs.open.ms"))
        return 0;
    QTemporaryDir dir;
    UserDefaults settings(dir.filePath("prefs.plist"));
    // The clock is pinned to one instant, so time-dependent values do not change between runs.
    FixedClock clock(QDateTime(QDate(2025, 3, 1), QTime(9, 0), Qt::UTC));
    ManualScheduler scheduler;
    ScriptedAlerts alerts;
    ScriptedFilePanels panels;
    RecordingDesktop desktop;
    MemoryLog log;
    Session session(settings, Services{clock, scheduler, alerts, panels, desktop, log});
    QString error;
    std::unique_ptr<ObjectContext> context = ObjectContext::open(dir.filePath("Keft.zdat"), &error);
    QFile page(QStringLiteral(KEFT_SOURCE_DIR "/resources/templates/Invoice.htm"));
    QFile css(QStringLiteral(KEFT_SOURCE_DIR "/resources/templates/CSS.css"));
    page.open(QIODevice::ReadOnly);
    css.open(QIODevice::ReadOnly);
    const QString pageText = QString::fromUtf8(page.readAll());
    const QString cssText = QString::fromUtf8(css.readAll());
    // Every design gets the same page and CSS from the template files and a one-row item fragment.
    // Titles are zero-padded to three digits, for example "Design 007".
    for (int i = 0; i < 200; ++i) {
        Record *design = context->insert(QStringLiteral("Design"));
        design->setValue(QStringLiteral("title"), QStringLiteral("Design %1").arg(i, 3, 10, QLatin1Char('0')));
        design->setValue(QStringLiteral("invoice"), pageText);
        design->setValue(QStringLiteral("item"), QStringLiteral("<tr><td>%TITLE%</td></tr>"));
        design->setValue(QStringLiteral("css"), cssText);
    }
    // The store is saved, and then attached to the session, before the window exists.
    context->save(&error);
    session.setContext(context.get());
    // Written before the timer starts, so changing the settings is not part of the opening time.
    settings.setValue(QStringLiteral("selectedDesign"), 100);

    // The engine runs already when the user first asks for the preferences; the window builds its design preview.
    PdfEngine engine;
    PreferencesWindow::Hooks hooks;
    hooks.engine = &engine;
    // The design preview PDF is written inside the temporary directory, which is removed when main
    // returns.
    hooks.pdfPath = dir.filePath(QStringLiteral("DesignPreview.pdf"));

    QElapsedTimer timer;
    // The timer starts only after the store, the settings and the engine are ready, so it measures
    // the window alone.
    timer.start();
    PreferencesWindow window(session, std::move(hooks));
    window.show();
    QCoreApplication::processEvents();
    bench::report("prefs.open.ms", timer.nsecsElapsed() / 1e6, "ms");
    return 0;
}
