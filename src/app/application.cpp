#include "app/application.h"

#include "app/appdelegate.h"
#include "app/sessionend.h"
#include "app/startup/processentry.h"
#include "app/startup/startup.h"
#include "app/translations.h"
#include "records/services/log.h"
#include "records/settings/userdefaults.h"

#include <QApplication>
#include <QDir>
#include <QTimer>

namespace keft {

int runApplication(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Keft"));
    QApplication::setOrganizationName(QStringLiteral("Keft"));
    QApplication::setOrganizationDomain(QStringLiteral("zembrova.com"));
    installTranslations(QLocale());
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
    for (const QString &file : filesToOpen(app.arguments().mid(1)))
        QTimer::singleShot(0, &delegate, [&delegate, file] { delegate.openFile(file); });
    return app.exec();
}

} // namespace keft
