#include "app/application.h"

#include "app/appdelegate.h"
#include "app/instance/desktopintegration.h"
#include "app/instance/handover.h"
#include "app/instance/instancesocket.h"
#include "app/instance/ownerlock.h"
#include "app/instance/singleinstance.h"
#include "app/sessionend.h"
#include "app/startup/enginesandbox.h"
#include "app/startup/processentry.h"
#include "app/translations.h"
#include "app/version.h"
#include "exchange/urlscheme/urlscheme.h"
#include "records/services/scheduler.h"
#include "records/services/log.h"
#include "records/settings/userdefaults.h"
#include "widgets/accessibility.h"
#include "widgets/screenfit.h"

#include <QApplication>
#include <QDir>
#include <QStandardPaths>
#include <QTimer>

#include <unistd.h>

namespace keft {

namespace {

// An owner that took the lock listens within a moment of its start, and one that ends lets go within a moment of
// its last save; one that does neither for this long hangs.
constexpr std::chrono::seconds kOwnerPatience{60};

} // namespace

void nameApplication()
{
    QApplication::setApplicationName(QStringLiteral("Keft"));
    QApplication::setApplicationVersion(QStringLiteral(KEFT_VERSION));
    QApplication::setOrganizationName(QStringLiteral("Keft"));
    QApplication::setOrganizationDomain(QStringLiteral("zembrova.com"));
}

int runApplication(int argc, char *argv[])
{
    StderrLog instanceLog;
    QStringList arguments;
    for (int i = 1; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    const QStringList requests = instanceRequests(arguments);
    // A later start hands its links and files to the Keft that owns the store and ends (the launcher hands a start
    // with links alone over itself when it can). Before the application object: a hand-over should not wait for the
    // desktop's set-up. Held until the process ends.
    OwnerLock ownerLock;
    switch (handOverOrTakeOwnership(requests, ownerLock, kOwnerPatience)) {
    case StartRole::HandedOver:
        return 0;
    case StartRole::OwnerSilent:
        instanceLog.line(QStringLiteral("another Keft owns the store and has not answered for %1 s; nothing was handed "
                                        "over")
                             .arg(kOwnerPatience.count()));
        return 1;
    case StartRole::Owner:
        break;
    }
    if (!ownerLock.owned())
        instanceLog.line(QStringLiteral("cannot tell whether another Keft runs: %1")
                             .arg(QString::fromStdString(ownerLock.error())));
    startEngineWithoutSandboxForRoot(::geteuid(), instanceLog);
    QApplication app(argc, argv);
    nameApplication();
    keepWindowsOnScreen(app);
    installAccessibleInterfaces();
    installTranslations(QLocale());
    SingleInstance instance(instanceLog);
    instance.listen();
    if (!installedDesktopEntryExists(QApplication::applicationDirPath()))
        installDesktopIntegration(QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation),
                                  QDir(QApplication::applicationDirPath())
                                      .filePath(QLatin1String(instancesocket::kLauncherProgram)),
                                  instanceLog);
    {
        // Written to disk before the application's own settings object reads the file.
        UserDefaults defaults;
        StderrLog log;
        prepareSettings(defaults, QDir::homePath(), log);
    }
    AppDelegate delegate(QDir::homePath());
    // A logout or `kill` asks to end the run as the Quit command does, so the store is saved.
    onTerminationSignals([&delegate] { delegate.terminate(); });
    delegate.start();
    // Ended before the loop started (a termination signal while a question of the start waited for its answer): a
    // loop started now would never end.
    if (delegate.hasTerminated())
        return 0;
    MainLoopScheduler urlScheduler;
    UrlScheme urlScheme(urlScheduler, instanceLog,
                        [&delegate](const LedvarRequest &request) { delegate.ledvarImport(request); });
    const auto handle = [&delegate, &urlScheme](const QString &request) {
        if (request.startsWith(QLatin1String("keft:"), Qt::CaseInsensitive))
            urlScheme.handleURL(request);
        else
            delegate.openFile(request);
    };
    QObject::connect(&instance, &SingleInstance::requestReceived, &delegate, handle);
    QObject::connect(&instance, &SingleInstance::reopenRequested, &delegate,
                     [&delegate] { delegate.applicationShouldHandleReopen(); });
    instance.startDelivering();
    for (const QString &request : requests)
        QTimer::singleShot(0, &delegate, [handle, request] { handle(request); });
    const int code = app.exec();
    // A relaunch's new process starts a second after the request: from now on it must not find this one listening
    // and hand its start over to a run that is ending.
    instance.stopListening();
    return code;
}

} // namespace keft
