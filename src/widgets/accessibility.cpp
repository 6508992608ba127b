#include "widgets/accessibility.h"

#include "widgets/accessibleapplication.h"
#include "widgets/clickingbuttons.h"
#include "widgets/namedcombobox.h"

#include <QAccessible>
#include <QCoreApplication>

namespace keft {

void installAccessibleInterfaces()
{
    static bool installed = false;
    if (installed)
        return;
    installed = true;
    for (QAccessible::InterfaceFactory factory : {clickingButton, namedComboBox, accessibleApplication})
        QAccessible::installFactory(factory);
    // A screen reader's bridge may have asked for the application before: the answer it keeps is dropped, so that
    // the next question gets the application with its panels.
    if (QAccessibleInterface *application = QAccessible::queryAccessibleInterface(qApp))
        QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(application));
}

} // namespace keft
