/*
 * The factory wraps every QComboBox, subclasses included, in NamedComboBox. The box keeps the
 * framework's child layout but reports its own name, its choice as value, Down as accelerator, and
 * an expanded state that follows the popup list. Press and ShowMenu both open or close the list.
 */
#include "widgets/namedcombobox.h"

#include <QAbstractItemView>
#include <QAccessible>
#include <QAccessibleWidget>
#include <QComboBox>
#include <QKeySequence>
#include <QLineEdit>

namespace keft {

namespace {

// The framework's reading in all but the name: the list of choices is the first child, an editable box's field
// the second; "ShowMenu" and "Press" open and close the list.
class NamedComboBox : public QAccessibleWidget
{
public:
    explicit NamedComboBox(QComboBox *box)
        : QAccessibleWidget(box, QAccessible::ComboBox)
    {
    }

    // An editable box has two children, the list view and the line edit; any other box has only
    // the view.
    int childCount() const override { return box()->isEditable() ? 2 : 1; }

    QAccessibleInterface *child(int index) const override
    {
        if (index == 0)
            return QAccessible::queryAccessibleInterface(box()->view());
        if (index == 1 && box()->isEditable())
            return QAccessible::queryAccessibleInterface(box()->lineEdit());
        return nullptr;
    }

    int indexOfChild(const QAccessibleInterface *child) const override
    {
        if (!child)
            return -1;
        if (child->object() == box()->view())
            return 0;
        if (box()->isEditable() && child->object() == box()->lineEdit())
            return 1;
        return -1;
    }

    // In an editable box, focus sits in its line edit.
    QAccessibleInterface *focusChild() const override { return box()->isEditable() ? child(1) : nullptr; }

    QString text(QAccessible::Text t) const override
    {
        // An editable box reports the typed text, which need not be one of the items; any other
        // box reports its current item's text.
        const QString choice = box()->isEditable() ? box()->lineEdit()->text() : box()->currentText();
        switch (t) {
        case QAccessible::Name: {
            // The framework's name, which is the accessible name or buddy label, falls back to the
            // choice only when it is empty.
            const QString name = QAccessibleWidget::text(t);
            return name.isEmpty() ? choice : name;
        }
        case QAccessible::Value:
            return choice;
        case QAccessible::Accelerator:
            // Down is reported as the key that opens the list.
            return QKeySequence(Qt::Key_Down).toString(QKeySequence::NativeText);
        default:
            return QAccessibleWidget::text(t);
        }
    }

    QAccessible::State state() const override
    {
        QAccessible::State state = QAccessibleWidget::state();
        state.expandable = true;
        // Expanded follows whether the popup list is visible.
        state.expanded = box()->view()->isVisible();
        state.editable = box()->isEditable();
        return state;
    }

    // Both actions are listed whatever the box's state.
    QStringList actionNames() const override { return {showMenuAction(), pressAction()}; }

    void doAction(const QString &action) override
    {
        // Any other action is ignored, not passed to the framework.
        if (action != showMenuAction() && action != pressAction())
            return;
        // Each call opens the list if closed, or closes it if open.
        if (box()->view()->isVisible())
            box()->hidePopup();
        else
            box()->showPopup();
    }

private:
    QComboBox *box() const { return static_cast<QComboBox *>(widget()); }
};

} // namespace

QAccessibleInterface *namedComboBox(const QString &, QObject *object)
{
    auto *box = qobject_cast<QComboBox *>(object);
    return box ? new NamedComboBox(box) : nullptr;
}

} // namespace keft
