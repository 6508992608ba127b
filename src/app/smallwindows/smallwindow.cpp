#include "app/smallwindows/smallwindow.h"

#include <QScreen>

namespace keft {

void makeSmallWindow(QWidget &window, QWidget *mainWindow, const QString &objectName, const QString &title)
{
    window.setParent(mainWindow, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint
                                     | Qt::WindowCloseButtonHint);
    window.setObjectName(objectName);
    window.setWindowTitle(title);
    window.setAccessibleName(title);
}

void presentSmallWindow(QWidget &window)
{
    window.adjustSize();
    const QRect area = window.parentWidget() ? window.parentWidget()->frameGeometry()
                                             : window.screen()->availableGeometry();
    window.move(area.center() - window.rect().center());
    window.show();
    window.raise();
    window.activateWindow();
}

} // namespace keft
