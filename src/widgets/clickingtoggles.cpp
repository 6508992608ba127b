/*
 * Installs, once per process, a factory for checkable push and tool buttons. The factory's
 * interface makes both Press and Toggle click the button, so the command behind a toolbar tab or
 * preferences pane runs. A button counts as checkable when it, or a tool button's default action,
 * is checkable at the moment the reader first asks.
 */
#include "widgets/clickingtoggles.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QAccessibleWidget>
#include <QAction>
#include <QPushButton>
#include <QToolButton>

namespace keft {

namespace {

class ClickingToggleButton : public QAccessibleWidget
{
public:
    explicit ClickingToggleButton(QAbstractButton *button)
        : QAccessibleWidget(button, QAccessible::PushButton)
    {
    }

    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Name) {
            const QString name = button()->accessibleName();
            // The name is the accessible name, else the text without '&'. Unlike the button
            // interface, there is no tool-tip fallback.
            return name.isEmpty() ? QString(button()->text()).remove(QLatin1Char('&')) : name;
        }
        return QAccessibleWidget::text(t);
    }

    QAccessible::State state() const override
    {
        QAccessible::State state = QAccessibleWidget::state();
        // Always reported as checkable, because the factory creates this interface only for
        // buttons found checkable, possibly through their action.
        state.checkable = true;
        state.checked = button()->isChecked();
        state.pressed = button()->isDown();
        return state;
    }

    QStringList actionNames() const override
    {
        QStringList names;
        // A disabled button offers only the framework's actions.
        if (widget()->isEnabled())
            names << pressAction() << toggleAction();
        return names + QAccessibleWidget::actionNames();
    }

    void doAction(const QString &action) override
    {
        if (action != pressAction() && action != toggleAction())
            return QAccessibleWidget::doAction(action);
        // A disabled button ignores Press and Toggle, and other actions have already gone to the
        // framework.
        if (widget()->isEnabled())
            button()->click();
    }

private:
    QAbstractButton *button() const { return static_cast<QAbstractButton *>(widget()); }
};

// Asked as soon as a screen reader hears of the button, which for a toolbar button is while it takes its action:
// the action, not yet the button, tells that it is checkable.
bool isCheckable(const QAbstractButton &button)
{
    if (button.isCheckable())
        return true;
    const auto *tool = qobject_cast<const QToolButton *>(&button);
    return tool && tool->defaultAction() && tool->defaultAction()->isCheckable();
}

QAccessibleInterface *clickingToggle(const QString &, QObject *object)
{
    auto *button = qobject_cast<QAbstractButton *>(object);
    // Rejects non-buttons, buttons other than tool and push buttons (such as check boxes and radio
    // buttons), and buttons that are not checkable.
    if (!button || !(qobject_cast<QToolButton *>(button) || qobject_cast<QPushButton *>(button)) || !isCheckable(*button))
        return nullptr;
    return new ClickingToggleButton(button);
}

} // namespace

void installClickingToggles()
{
    // The static guard keeps repeated calls from installing the factory more than once.
    static bool installed = false;
    if (installed)
        return;
    installed = true;
    QAccessible::installFactory(clickingToggle);
}

} // namespace keft
