/*
 * Provides the accessible interface for tool buttons and checkable push buttons. The factory picks
 * the buttons, and ClickingButton reports their name, state and actions. Every press, toggle or
 * show-menu action goes through the button's click or the tool button's menu, never just a flip of
 * the check mark.
 */
#include "widgets/clickingbuttons.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QAccessibleWidget>
#include <QKeySequence>
#include <QMenu>
#include <QPushButton>
#include <QToolButton>

namespace keft {

namespace {

class ClickingButton : public QAccessibleWidget
{
public:
    explicit ClickingButton(QAbstractButton *button)
        : QAccessibleWidget(button, QAccessible::PushButton)
    {
    }

    // The name falls back in turn to the accessible name, then the text with its '&' removed, then
    // the tool tip, so an icon-only button still gets a name.
    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Name) {
            const QString name = button()->accessibleName();
            if (!name.isEmpty())
                return name;
            const QString label = QString(button()->text()).remove(QLatin1Char('&'));
            return label.isEmpty() ? button()->toolTip() : label;
        }
        if (t == QAccessible::Accelerator)
            return QKeySequence::mnemonic(button()->text()).toString(QKeySequence::NativeText);
        return QAccessibleWidget::text(t);
    }

    QAccessible::State state() const override
    {
        QAccessible::State state = QAccessibleWidget::state();
        state.checkable = button()->isCheckable();
        state.checked = button()->isChecked();
        state.pressed = button()->isDown();
        // Only tool buttons can report a popup, because menu() returns null for every other
        // button.
        state.hasPopup = menu() != nullptr;
        if (const auto *push = qobject_cast<const QPushButton *>(widget()))
            state.defaultButton = push->isDefault();
        return state;
    }

    QStringList actionNames() const override
    {
        QStringList names;
        if (widget()->isEnabled()) {
            // A disabled button offers none of these actions, only the framework's own.
            if (menu())
                names << showMenuAction();
            names << pressAction();
            if (button()->isCheckable())
                names << toggleAction();
        }
        return names + QAccessibleWidget::actionNames();
    }

    void doAction(const QString &action) override
    {
        // Any action other than these three goes to the framework.
        if (action != pressAction() && action != toggleAction() && action != showMenuAction())
            return QAccessibleWidget::doAction(action);
        if (!widget()->isEnabled())
            return;
        // When menu() is non-null the widget is a tool button, so `tool` is not null in the branch
        // that uses it.
        auto *tool = qobject_cast<QToolButton *>(widget());
        // A menu runs a loop of its own until it closes: the reader's call returns first.
        if (menu() && (action == showMenuAction() || tool->popupMode() == QToolButton::InstantPopup))
            QMetaObject::invokeMethod(tool, &QToolButton::showMenu, Qt::QueuedConnection);
        else
            button()->click();
    }

private:
    // The static_cast holds because the constructor only accepts a QAbstractButton.
    QAbstractButton *button() const { return static_cast<QAbstractButton *>(widget()); }
    QMenu *menu() const
    {
        const auto *tool = qobject_cast<const QToolButton *>(widget());
        return tool ? tool->menu() : nullptr;
    }
};

} // namespace

QAccessibleInterface *clickingButton(const QString &, QObject *object)
{
    auto *push = qobject_cast<QPushButton *>(object);
    // Every tool button qualifies, but a push button only if it is checkable when first asked.
    // Anything else returns null and is left to other factories.
    if (qobject_cast<QToolButton *>(object) || (push && push->isCheckable()))
        return new ClickingButton(static_cast<QAbstractButton *>(object));
    return nullptr;
}

} // namespace keft
