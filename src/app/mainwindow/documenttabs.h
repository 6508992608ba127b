#pragma once

class QComboBox;
class QLabel;
class QPushButton;
class QStackedWidget;
class QTableView;
class QWidget;

namespace keft {

class ActionRegistry;
class DocumentBindings;

// The three pages of the selected document (address, items, info) in the stacked `mainTabView`, their fields
// bound through `bindings`. The status control, the stamp and the hint line are kept for the window to drive.
struct DocumentTabs
{
    // The tabs with the hint line under them.
    QWidget *pane = nullptr;
    QStackedWidget *stack = nullptr;
    QComboBox *status = nullptr;
    QLabel *stamp = nullptr;
    QLabel *hint = nullptr;
    QLabel *dispatchedDate = nullptr;
    QLabel *totals = nullptr;
    // The fields and the button other windows move the focus to or turn off.
    QWidget *clientName = nullptr;
    QWidget *subject = nullptr;
    QWidget *dispatchNumber = nullptr;
    QPushButton *evoiceDetails = nullptr;
    QTableView *items = nullptr;
    // Under the items: the order of the list, and editing and deleting the selected item.
    QComboBox *itemSortOrder = nullptr;
    QPushButton *editItem = nullptr;
    QPushButton *deleteItem = nullptr;
    // Fields shown only for the statuses they belong to, with their labels: the paid date once an invoice is
    // paid or partly paid, the paid amount while it is partly paid.
    struct Labelled
    {
        QWidget *field = nullptr;
        QLabel *label = nullptr;
        void setHidden(bool hidden) const;
    };
    Labelled paidDate;
    Labelled paidAmount;
};

DocumentTabs buildDocumentTabs(DocumentBindings &bindings, const ActionRegistry &actions, QWidget *parent);

} // namespace keft
