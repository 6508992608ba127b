// Adding one item to a document of 1,000 items through the item popover, until the totals and the item's row show
// the new amounts; beside it the bare calculation of that document, to see what the windows add.
#include "common/benchutil.h"
#include "doubles/manualscheduler.h"
#include "doubles/memorylog.h"
#include "doubles/recordingdesktop.h"
#include "doubles/scriptedalerts.h"
#include "doubles/scriptedfilepanels.h"

#include "app/mainwindow.h"
#include "app/mainwindow/popoverhost.h"
#include "records/calc/invoicecalculation.h"
#include "records/services/alerts.h"
#include "records/services/filepanels.h"
#include "records/session/session.h"
#include "records/settings/userdefaults.h"
#include "records/store/objectcontext.h"
#include "records/store/record.h"

#include <QApplication>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QTemporaryDir>

using namespace keft;

// Builds a session holding one invoice of 1,000 items and shows the main window on it. It times
// the bare calculateInvoice on that invoice as the baseline. It then adds ten items through the
// item popover, keeping the fastest add, and reports it alone and as a multiple of the baseline.
int main(int argc, char *argv[])
{
    // Set unconditionally, before the QApplication is built, so the windows can be shown and
    // painted without a display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    // When bench::wanted turns this name down, the program returns success before it builds any
    // store or window.
    if (!bench::wanted("edit.item_to_total"))
        return 0;
    // The prefs file and the store both live here; the directory is removed when main returns.
    QTemporaryDir dir;
    UserDefaults defaults(dir.filePath(QStringLiteral("prefs.plist")));
    // Tax 1 is switched on at 0.19, the same rate that every item below carries in tax1Percent.
    defaults.setValue(QStringLiteral("tax1Enabled"), true);
    defaults.setValue(QStringLiteral("tax1Rate"), 0.19);
    SystemClock clock;
    ManualScheduler scheduler;
    ScriptedAlerts alerts;
    ScriptedFilePanels panels;
    RecordingDesktop desktop;
    MemoryLog log;
    Session session(defaults, {clock, scheduler, alerts, panels, desktop, log});
    QString error;
    std::unique_ptr<ObjectContext> context = ObjectContext::open(dir.filePath(QStringLiteral("Keft.zdat")), &error);
    if (!context) {
        std::fprintf(stderr, "cannot open the bench store: %s\n", qPrintable(error));
        return 1;
    }
    session.setContext(context.get());
    Record *document = context->insert(QStringLiteral("Invoice"));
    document->setValue(QStringLiteral("kind"), 1);
    document->setValue(QStringLiteral("date"), clock.now());
    // The item values follow from i, so every run builds the same invoice. unitCount cycles
    // through 1 to 7 and baseAmount through 3.5 to 15.5; for example, i = 10 gives unitCount 4 and
    // baseAmount 13.5. misc5 is one second later for each item.
    for (int i = 0; i < 1000; ++i) {
        Record *item = context->insert(QStringLiteral("Item"));
        item->setValue(QStringLiteral("title"), QStringLiteral("Item %1").arg(i));
        item->setValue(QStringLiteral("unitCount"), 1.0 + i % 7);
        item->setValue(QStringLiteral("baseAmount"), 3.5 + i % 13);
        item->setValue(QStringLiteral("isTax1Applied"), true);
        item->setValue(QStringLiteral("tax1Percent"), 0.19);
        item->setValue(QStringLiteral("misc5"), clock.now().addSecs(i));
        document->addToSet(QStringLiteral("items"), item);
    }
    // The invoice is selected in the invoices controller before the window gets the session.
    session.invoicesController.rearrange();
    session.invoicesController.setSelectedObjects({document});

    MainWindow window;
    window.setSession(&session);
    window.resize(1240, 900);
    window.setSelectedToolbarItem(1);
    window.show();
    // The first show and layout are finished before anything is timed.
    QCoreApplication::processEvents();
    // Best of 10 runs of the calculation alone; later it is the denominator of the ratio.
    const double calcMs = bench::bestMs(10, [&] { calculateInvoice(session, *document); });

    QFrame *popover = window.popovers().frame(Popover::Item);
    auto *table = window.findChild<QTableView *>(QStringLiteral("itemsTableView"));
    auto *totals = window.findChild<QLabel *>(QStringLiteral("itemsTotals"));
    // Starts above any real time, so the first run always replaces it through std::min.
    double best = 1e300;
    for (int run = 0; run < 10; ++run) {
        window.actions().action(ActionId::showItemPopover)->trigger();
        popover->findChild<QLineEdit *>(QStringLiteral("itemPopoverTitleView"))->setText(QStringLiteral("New %1").arg(run));
        popover->findChild<QLineEdit *>(QStringLiteral("itemPopoverBaseAmountView"))->setText(QStringLiteral("12.5"));
        // Read before the add, so the check after it can prove that the totals text changed.
        const QString before = totals->text();
        // What opening the popover started (the settings written back, its painting) is done before the add.
        QCoreApplication::processEvents();
        QElapsedTimer timer;
        timer.start();
        // The timed span is the click, one pass of the event queue, and a synchronous repaint of
        // the table viewport and the totals label. This way the painting of the new amounts is
        // counted too.
        popover->findChild<QPushButton *>(QStringLiteral("itemPopoverAddButton"))->click();
        QCoreApplication::processEvents();
        table->viewport()->repaint();
        totals->repaint();
        best = std::min(best, timer.nsecsElapsed() / 1e6);
        // Each run adds one row to the 1,000, so run 0 expects 1001 rows and run 9 expects 1010. A
        // row count that is off, or totals text that did not change, ends the benchmark with exit
        // code 1.
        if (totals->text() == before || table->model()->rowCount() != 1001 + run) {
            std::fprintf(stderr, "the window did not follow the new item\n");
            return 1;
        }
    }
    bench::report("edit.item_to_total.ms", best, "ms");
    // The window's add time over the bare calculation; for example, 40 ms against 2 ms reports
    // 20x.
    bench::report("edit.item_to_total.ratio_to_calc", best / calcMs, "x");
    window.setSession(nullptr);
    return 0;
}
