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
    centreOnScreen(window);
    window.show();
    window.raise();
    window.activateWindow();
}

} // namespace keft
