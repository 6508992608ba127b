/*
 * Stands in for the application's accessible object. It reports the framework's own top-level
 * children first, then every visible popup panel. The panel list is rebuilt on every call, so the
 * indices follow panels as they open and close.
 */
#include "widgets/accessibleapplication.h"

#include <QAccessibleObject>
#include <QApplication>
#include <QMenu>
#include <QWidget>

namespace keft {

namespace {

// Collects shown popup windows in topLevelWidgets order. Menus and combo box lists are excluded;
// the list container is matched by class name because its class is private.
QWidgetList shownPanels()
{
    QWidgetList panels;
    for (QWidget *window : QApplication::topLevelWidgets())
        if (window->windowType() == Qt::Popup && window->isVisible() && !qobject_cast<QMenu *>(window)
            && !window->inherits("QComboBoxPrivateContainer"))
            panels << window;
    return panels;
}

class ApplicationWithPanels : public QAccessibleApplication
{
public:
    // The count is recomputed on each call because panels appear and vanish between a reader's
    // questions.
    int childCount() const override { return QAccessibleApplication::childCount() + int(shownPanels().size()); }

    QAccessibleInterface *child(int index) const override
    {
        const int windows = QAccessibleApplication::childCount();
        if (index < windows)
            return QAccessibleApplication::child(index);
        const QWidgetList panels = shownPanels();
        // With 3 windows and 1 panel, index 3 gives the panel and index 4 gives null.
        return index - windows < panels.size() ? QAccessible::queryAccessibleInterface(panels.at(index - windows))
                                               : nullptr;
    }

    int indexOfChild(const QAccessibleInterface *child) const override
    {
        const int window = QAccessibleApplication::indexOfChild(child);
        // A child found among the windows, or a null child, keeps the framework's answer, which is
        // -1 for null.
        if (window >= 0 || !child)
            return window;
        const int panel = int(shownPanels().indexOf(qobject_cast<QWidget *>(child->object())));
        // A panel at position p has index windows + p, matching child().
        return panel < 0 ? -1 : QAccessibleApplication::childCount() + panel;
    }
};

} // namespace

QAccessibleInterface *accessibleApplication(const QString &, QObject *object)
{
    // Only the application object is taken over. Null lets other factories and the framework
    // answer for every other object.
    return object && object == qApp ? new ApplicationWithPanels : nullptr;
}

} // namespace keft
