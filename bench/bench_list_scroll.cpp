// Painting a full screen of rows at the end of the 100,000-document list, as the user sees it after scrolling.
#include "common/benchutil.h"
#include "common/generatedstore.h"
#include "doubles/manualscheduler.h"
#include "doubles/memorylog.h"
#include "doubles/recordingdesktop.h"
#include "doubles/scriptedalerts.h"
#include "doubles/scriptedfilepanels.h"

#include "app/mainwindow.h"
#include "records/services/alerts.h"
#include "records/services/filepanels.h"
#include "records/session/session.h"
#include "records/settings/userdefaults.h"
#include "records/store/objectcontext.h"

#include <QApplication>
#include <QListView>
#include <QPixmap>
#include <QTemporaryDir>

using namespace keft;

// Opens a generated store of 100,000 documents and shows the main window on it. It scrolls the
// invoices list to the bottom and times rendering the visible rows into a pixmap, best of 20.
int main(int argc, char *argv[])
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    if (!bench::wanted("list.scroll_100k"))
        return 0;
    QTemporaryDir dir;
    UserDefaults defaults(dir.filePath(QStringLiteral("prefs.plist")));
    SystemClock clock;
    ManualScheduler scheduler;
    ScriptedAlerts alerts;
    ScriptedFilePanels panels;
    RecordingDesktop desktop;
    MemoryLog log;
    Session session(defaults, {clock, scheduler, alerts, panels, desktop, log});
    QString error;
    // The store comes from bench::generatedStore; if it fails to open, the error text is printed
    // and the program exits with 1.
    std::unique_ptr<ObjectContext> context = ObjectContext::open(bench::generatedStore(100000, 10), &error);
    if (!context) {
        std::fprintf(stderr, "cannot open the bench store: %s\n", qPrintable(error));
        return 1;
    }
    session.setContext(context.get());
    MainWindow window;
    window.setSession(&session);
    window.resize(1240, 1000);
    window.show();
    QCoreApplication::processEvents();
    auto *list = window.findChild<QListView *>(QStringLiteral("invoicesTableView"));
    // The scroll and the layout it triggers are settled by the next processEvents, so the timed
    // renders only paint rows that are already in place.
    list->scrollToBottom();
    QCoreApplication::processEvents();
    // The pixmap matches the viewport's size. Each run paints the viewport into it with render, so
    // only the painting of one screen of rows is measured, not putting it on a screen.
    QPixmap screen(list->viewport()->size());
    const double ms = bench::bestMs(20, [&] { list->viewport()->render(&screen); });
    bench::report("list.scroll_100k.ms", ms, "ms");
    window.setSession(nullptr);
    return 0;
}
