#include "app/application.h"

#include "app/mainwindow.h"

#include <QApplication>

namespace keft {

int runApplication(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Keft"));
    QApplication::setOrganizationName(QStringLiteral("Keft"));
    QApplication::setOrganizationDomain(QStringLiteral("zembrova.com"));
    MainWindow window;
    window.show();
    return app.exec();
}

} // namespace keft
