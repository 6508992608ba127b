// From process start until the main window shows the first rows of the store with 100,000 documents, beside a bare
// Qt program (bare_list) that opens the same SQLite file, reads the same list columns in the list's order and shows
// them in a QTableView. The application runs as this program in another role, with the same libraries as keft;
// the two alternate, and the best start of each counts.
#include "common/benchutil.h"
#include "common/firstrows.h"
#include "common/generatedstore.h"

#include "app/application.h"
#include "records/settings/userdefaults.h"
#include "records/store/schema.h"
#include "records/storelocation/storepaths.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>

using namespace keft;

namespace {

// Set in the child that runs the application; unset in the measuring parent.
const char kRoleVariable[] = "KEFT_BENCH_ROLE";

void watchTheApplication()
{
    if (!qEnvironmentVariableIsEmpty(kRoleVariable))
        bench::watchForFirstRows();
}
Q_COREAPP_STARTUP_FUNCTION(watchTheApplication)

// Milliseconds from starting the child until it reports its first rows; a negative value when it never does.
double startToList(const QString &program, const QProcessEnvironment &environment)
{
    QProcess child;
    child.setProcessEnvironment(environment);
    child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    QElapsedTimer timer;
    timer.start();
    child.start(program, {});
    QByteArray output;
    while (!output.contains(bench::kRowsShownLine) && child.waitForReadyRead(60000))
        output += child.readAllStandardOutput();
    const double ms = timer.nsecsElapsed() / 1e6;
    if (!child.waitForFinished(10000))
        child.kill();
    return output.contains(bench::kRowsShownLine) ? ms : -1;
}

// A home folder where Keft finds the bench store and the settings of a user who has worked with it before.
void prepareHome(const QString &home, const QString &store)
{
    const QString storeFile = storepaths::storeFileFor(false, {}, home);
    QDir().mkpath(QFileInfo(storeFile).absolutePath());
    QFile::copy(store, storeFile);
    QFile::setPermissions(storeFile, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    UserDefaults defaults(QDir(home).filePath(QStringLiteral("config/Keft/com.zembrova.Keft.plist")));
    for (const char *key : {"firstCenter", "is2.0MigrationDone", "isAssiDone", "isNONMASAppSwitchedV2",
                            "isKeft2TemplateLoadingDone", "update_1.3", "update_2.1", "update_Pelvo_0.4",
                            "loadEvoiceAlert_0.1"})
        defaults.setValue(QString::fromLatin1(key), true);
    defaults.synchronize();
}

} // namespace

int main(int argc, char **argv)
{
    if (!qEnvironmentVariableIsEmpty(kRoleVariable))
        return runApplication(argc, argv);

    QCoreApplication app(argc, argv);
    if (!bench::wanted("app.start_to_list"))
        return 0;
    const QString store = bench::generatedStore(100000, 10);
    QTemporaryDir home;
    prepareHome(home.path(), store);

    QProcessEnvironment keft = QProcessEnvironment::systemEnvironment();
    keft.insert(QStringLiteral("HOME"), home.path());
    keft.insert(QStringLiteral("XDG_CONFIG_HOME"), home.filePath(QStringLiteral("config")));
    keft.insert(QStringLiteral("XDG_DATA_HOME"), home.filePath(QStringLiteral("data")));
    // A Keft running elsewhere on the machine would otherwise take over the start as a second instance.
    const QString runtime = home.filePath(QStringLiteral("runtime"));
    QDir().mkpath(runtime);
    QFile::setPermissions(runtime, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    keft.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime);
    QProcessEnvironment bare = keft;
    keft.insert(QString::fromLatin1(kRoleVariable), QStringLiteral("keft"));
    bare.insert(QStringLiteral("KEFT_BENCH_STORE"), store);
    bare.insert(QStringLiteral("KEFT_BENCH_SQL"),
                bench::selectListColumns(*entityNamed(entity::Invoice)) + QStringLiteral(" ORDER BY date DESC"));

    double ours = 1e300, baseline = 1e300;
    for (int run = 0; run < 5; ++run) {
        const double a = startToList(QCoreApplication::applicationFilePath(), keft);
        const double b = startToList(QStringLiteral(KEFT_BARE_LIST), bare);
        if (a < 0 || b < 0) {
            std::fprintf(stderr, "a child never showed its rows (keft %.0f ms, bare %.0f ms)\n", a, b);
            return 1;
        }
        ours = std::min(ours, a);
        baseline = std::min(baseline, b);
    }
    bench::report("app.start_to_list.ms", ours, "ms");
    bench::report("app.start_to_list.bare_ms", baseline, "ms");
    bench::report("app.start_to_list.ratio_to_bare", ours / baseline, "x");
    return 0;
}
