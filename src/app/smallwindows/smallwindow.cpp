#include "app/smallwindows/smallwindow.h"

#include "widgets/closekeys.h"
#include "widgets/screenfit.h"

namespace keft {

void makeSmallWindow(QWidget &window, QWidget *mainWindow, const QString &objectName, const QString &title)
{
    window.setParent(mainWindow, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint
                                     | Qt::WindowCloseButtonHint);
    window.setObjectName(objectName);
    window.setWindowTitle(title);
    window.setAccessibleName(title);
    closeWithKeys(window);
}

void presentSmallWindow(QWidget &window)
{
    window.adjustSize();
    const QRect area = window.parentWidget() ? window.parentWidget()->frameGeometry() : screenAreaFor(window);
    window.move(area.center() - window.rect().center());
    // Over a main window near the screen's edge, as much of it as the screen shows.
    fitIntoScreen(window);
    window.show();
    window.raise();
    window.activateWindow();
}

} // namespace keft
