/*
 * Maps Escape, Return and Enter in a popover to a press of one of its push buttons. shownButton
 * scans the popover's child buttons for the first visible, enabled one that a predicate accepts,
 * and pressButtonForKey chooses the predicate by key.
 */
#include "app/popovers/popoverkeys.h"

#include <QDialogButtonBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>

namespace keft {

namespace {

// The first button the user can see and press that `wanted` accepts.
template<typename Wanted>
QPushButton *shownButton(QWidget &popover, Wanted wanted)
{
    for (QPushButton *button : popover.findChildren<QPushButton *>())
        if (button->isVisible() && button->isEnabled() && wanted(button))
            return button;
    return nullptr;
}

bool isSearchField(const QWidget *widget)
{
    return qobject_cast<const QLineEdit *>(widget)
           && (widget->objectName().endsWith(QLatin1String("Search"))
               || widget->objectName().endsWith(QLatin1String("SearchField")));
}

} // namespace

bool pressButtonForKey(QWidget &popover, const QKeyEvent &key)
{
    // Any modifier other than the keypad one, such as Shift or Ctrl, leaves the key alone; keypad
    // Enter still counts.
    if (key.modifiers() & ~Qt::KeypadModifier)
        return false;
    QPushButton *button = nullptr;
    if (key.key() == Qt::Key_Escape) {
        button = shownButton(popover, [](QPushButton *candidate) {
            const auto *box = qobject_cast<QDialogButtonBox *>(candidate->parentWidget());
            // Cancel is found by its reject role in a button box, not by its name or text.
            return box && box->buttonRole(candidate) == QDialogButtonBox::RejectRole;
        });
    } else if (key.key() == Qt::Key_Return || key.key() == Qt::Key_Enter) {
        QWidget *focus = popover.focusWidget();
        // Return in a search field is left to the field.
        if (isSearchField(focus))
            return false;
        button = qobject_cast<QPushButton *>(focus);
        if (!button || !button->isVisible() || !button->isEnabled())
            button = shownButton(popover, [](QPushButton *candidate) { return candidate->isDefault(); });
    }
    if (!button)
        return false;
    button->click();
    return true;
}

} // namespace keft
