// Runs one operation that replaces the live store, through the application's own code, on the store of the home
// folder it is given: storeoperation <operation> <home> [<chosen file>]. It prints "begin" when the operation
// starts and "steps <n>" with the number of file steps it took when it ends. With KEFT_KILL_AT_FILE_STEP=<n> it
// kills itself just before its n-th file step, as a kill from outside would find it at that instant.

#include "filesteps.h"
#include "storerun.h"

#include "records/backup/recordbackups.h"
#include "records/backup/storebackups.h"
#include "records/store/objectcontext.h"

#include <QCoreApplication>

#include <cstdio>

using namespace keft;

int main(int argc, char **argv)
{
    QCoreApplication application(argc, argv);
    const QStringList arguments = application.arguments();
    if (arguments.size() < 3 || !test::kStoreOperations.contains(arguments[1])) {
        std::fprintf(stderr, "usage: storeoperation <operation> <home> [<chosen file>]\n");
        return 2;
    }
    const QString operation = arguments[1];
    const QString home = arguments[2];
    const QString chosen = arguments.value(3);
    test::StoreRun run(home);
    if (!run.controller.managedObjectContext()) {
        std::fprintf(stderr, "the store does not open\n");
        return 3;
    }
    StoreBackups stores(run.session, run.controller.liveStore(), home);
    RecordBackups records(run.session);
    if (operation == QLatin1String("store move")) {
        // As the preferences window leaves them when it asks for the move.
        run.defaults.setValue(QStringLiteral("useCustomPath"), true);
        run.defaults.setValue(QStringLiteral("customDatabasePath"), test::movedStoreFolder(home));
    }
    run.alerts.answerNext(DefaultButton);
    run.panels.answerNext(chosen);

    std::printf("begin\n");
    std::fflush(stdout);
    filesteps_arm(qEnvironmentVariableIntValue("KEFT_KILL_AT_FILE_STEP"));
    if (operation == QLatin1String("store-file restore")) {
        stores.restoreCDAction();
    } else if (operation == QLatin1String("complete restore")) {
        stores.restoreCompleteKeftData();
    } else if (operation == QLatin1String("invoice restore")) {
        records.restoreKeftData();
        run.controller.saveAction(); // the restored records reach the store with the next save
    } else if (operation == QLatin1String("free-edition import")) {
        run.controller.importFromCD();
        run.scheduler.advance(2.0);
    } else {
        run.controller.customPathChanged();
    }
    const int steps = filesteps_disarm();
    std::printf("steps %d\n", steps);
    for (const Alert &alert : run.alerts.shown())
        if (alert.title != QLatin1String("Warning!"))
            std::fprintf(stderr, "alert: %s %s\n", qPrintable(alert.title), qPrintable(alert.message));
    return 0;
}
