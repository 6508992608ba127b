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
    QStackedWidget *stack = nullptr;
    QComboBox *status = nullptr;
    QLabel *stamp = nullptr;
    QLabel *hint = nullptr;
    QLabel *dispatchedDate = nullptr;
    QLabel *totals = nullptr;
    QTableView *items = nullptr;
    // Under the items: the order of the list, and editing and deleting the selected item.
    QComboBox *itemSortOrder = nullptr;
    QPushButton *editItem = nullptr;
    QPushButton *deleteItem = nullptr;
};

DocumentTabs buildDocumentTabs(DocumentBindings &bindings, const ActionRegistry &actions, QWidget *parent);

} // namespace keft
