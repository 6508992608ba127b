/*
 * Makes a toolbar's visible checkable actions behave as one row of pane tabs. A PaneKeys object,
 * owned by the toolbar, filters keys on each pane button: arrows, Home and End move to a
 * neighbouring or end pane without wrapping. Window shortcuts for next and previous child cycle
 * through the panes with wrap-around. Whenever a pane is toggled, the Tab stop moves so only the
 * checked pane's button takes Tab focus. The pane list is recomputed from the toolbar on each use,
 * but filters and toggled connections cover only the actions present at construction.
 */
#include "widgets/panekeys.h"

#include <QAction>
#include <QEvent>
#include <QKeyEvent>
#include <QKeySequence>
#include <QShortcut>
#include <QToolBar>

namespace keft {

namespace {

class PaneKeys : public QObject
{
public:
    // Parented to the toolbar, so it is deleted along with it.
    PaneKeys(QWidget &window, QToolBar &toolbar)
        : QObject(&toolbar)
        , m_toolbar(toolbar)
    {
        for (QAction *pane : panes()) {
            if (QWidget *button = toolbar.widgetForAction(pane))
                button->installEventFilter(this);
            // Each toggle moves the Tab stop to the pane that is now checked.
            connect(pane, &QAction::toggled, this, &PaneKeys::followCheckedPane);
        }
        // Sets the Tab stop for the pane already checked at construction.
        followCheckedPane();

        // Takes the platform's next-child keys, such as Ctrl+Tab, and adds Ctrl+PageDown.
        QList<QKeySequence> next = QKeySequence::keyBindings(QKeySequence::NextChild);
        next << QKeySequence(Qt::CTRL | Qt::Key_PageDown);
        QList<QKeySequence> previous = QKeySequence::keyBindings(QKeySequence::PreviousChild);
        // Ctrl+Shift+Tab reaches a window as Backtab, or as Tab where the keyboard layout says so.
        previous << QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Backtab) << QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Tab)
                 << QKeySequence(Qt::CTRL | Qt::Key_PageUp);
        addShortcut(window, next, 1);
        addShortcut(window, previous, -1);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() != QEvent::KeyPress)
            return false;
        const auto *key = static_cast<QKeyEvent *>(event);
        // Any modifier other than the keypad one leaves the key to the button, so keypad arrows
        // still work.
        if (key->modifiers() & ~Qt::KeypadModifier)
            return false;
        const int count = int(panes().size());
        const int current = checkedIndex();
        // In a right-to-left layout, Left moves forward and Right moves back; Up and Down are
        // unaffected.
        const bool reversed = static_cast<QWidget *>(watched)->isRightToLeft();
        int target = -1;
        switch (key->key()) {
        case Qt::Key_Left:
            target = reversed ? current + 1 : current - 1;
            break;
        case Qt::Key_Right:
            target = reversed ? current - 1 : current + 1;
            break;
        case Qt::Key_Up:
            target = current - 1;
            break;
        case Qt::Key_Down:
            target = current + 1;
            break;
        case Qt::Key_Home:
            target = 0;
            break;
        case Qt::Key_End:
            target = count - 1;
            break;
        default:
            return false;
        }
        // At either end the arrows stop, as on a tab bar.
        if (target >= 0 && target < count && target != current)
            choose(target);
        // Every handled key is consumed, even at an end where nothing changes, so the button
        // cannot act on it as well.
        return true;
    }

private:
    // The panes in the toolbar's order, which is the order a user reads them in.
    QList<QAction *> panes() const
    {
        QList<QAction *> found;
        for (QAction *action : m_toolbar.actions())
            if (action->isCheckable() && action->isVisible())
                found << action;
        return found;
    }

    int checkedIndex() const
    {
        const QList<QAction *> all = panes();
        for (int i = 0; i < all.size(); ++i)
            if (all[i]->isChecked())
                return i;
        // Returns 0 when no pane is checked, so the first pane counts as current.
        return 0;
    }

    void addShortcut(QWidget &window, const QList<QKeySequence> &keys, int step)
    {
        // A key listed twice would be two shortcuts of the same keys, which Qt leaves to neither.
        QList<QKeySequence> distinct;
        for (const QKeySequence &key : keys)
            if (!distinct.contains(key))
                distinct << key;
        auto *shortcut = new QShortcut(&window);
        shortcut->setKeys(distinct);
        shortcut->setContext(Qt::WindowShortcut);
        connect(shortcut, &QShortcut::activated, this, [this, step] {
            const int count = int(panes().size());
            if (count > 0)
                choose((checkedIndex() + step + count) % count);
        });
    }

    void choose(int index)
    {
        // value() returns null for an index out of range, which is then ignored.
        QAction *pane = panes().value(index);
        if (!pane)
            return;
        // Triggering runs the action as a click would, and its toggled signal makes
        // followCheckedPane move the Tab stop before focus is set.
        pane->trigger();
        if (QWidget *button = m_toolbar.widgetForAction(pane))
            button->setFocus(Qt::TabFocusReason);
    }

    // Only the shown pane's button is a Tab stop: the whole row is one stop, inside which the arrows move.
    void followCheckedPane()
    {
        const QList<QAction *> all = panes();
        const int checked = checkedIndex();
        for (int i = 0; i < all.size(); ++i)
            if (QWidget *button = m_toolbar.widgetForAction(all[i]))
                button->setFocusPolicy(i == checked ? Qt::TabFocus : Qt::NoFocus);
    }

    QToolBar &m_toolbar;
};

} // namespace

void switchPanesWithKeys(QWidget &window, QToolBar &toolbar)
{
    // The object's lifetime is tied to the toolbar, so nothing needs to keep the pointer.
    new PaneKeys(window, toolbar);
}

} // namespace keft
