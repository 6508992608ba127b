#pragma once

#include "app/mainwindow.h"

#include <QAction>
#include <QtGlobal>

namespace keft::test {

// The main window's action of that objectName, found as a person finds the command by its name. A name the window
// lacks ends the run here instead of in a later call on a null action.
inline QAction *namedAction(MainWindow &window, const QString &name)
{
    for (QAction *action : window.actions().actions())
        if (action->objectName() == name)
            return action;
    qFatal("the main window has no action named %s", qPrintable(name));
}

} // namespace keft::test
