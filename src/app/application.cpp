#include "app/application.h"

#include "app/appdelegate.h"
#include "app/sessionend.h"
#include "app/translations.h"

#include <QApplication>
#include <QDir>

namespace keft {

int runApplication(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Keft"));
    QApplication::setOrganizationName(QStringLiteral("Keft"));
    QApplication::setOrganizationDomain(QStringLiteral("zembrova.com"));
    installTranslations(QLocale());
    // A logout or `kill` ends the run through the normal quit, which saves the store.
    quitOnTerminationSignals();
    AppDelegate delegate(QDir::homePath());
    delegate.start();
    return app.exec();
}

} // namespace keft
