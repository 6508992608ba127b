#pragma once

#include "app/models/draganddroparraycontroller.h"

#include <QHash>

#include <memory>

namespace keft {

class ListController;
class ObjectContext;
class UserDefaults;
class ValueFormatter;

// The current document's items in the order of the items list: title, quantity, unit, unit price, net amount (in
// parentheses, with `showItemSubAmount` on), taxes (faint unless `showSingleTaxAmounts` is on) and amount.
// Rows are not edited in place (the item sheet does that). While the list is ordered by creation, dragging a row
// moves the item: the items take their creation times in the new order, so the order holds in the list, the
// rendered document and after a restart.
class ItemsTableModel : public ZKDragAndDropArrayController
{
    Q_OBJECT
public:
    ItemsTableModel(ListController &items, std::function<ObjectContext *()> context, QObject *parent = nullptr);
    ~ItemsTableModel() override;

    QVariant data(const QModelIndex &index, int role) const override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;
    // The records changed in place: every visible cell is read again.
    void refresh();
    // Drags move rows only while this is on (the list ordered by creation).
    void setReorderable(bool reorderable);
    bool isReorderable() const { return m_reorderable; }
    // The settings the net and tax columns follow; none: the net column is empty.
    void setDefaults(const UserDefaults *defaults);

private:
    // What a row shows, to tell which rows on screen a change of the records reached.
    struct Shown
    {
        QString title;
        double quantity;
        QString unit;
        double price;
        double net;
        double tax;
        double amount;
        bool operator==(const Shown &) const = default;
    };
    static Shown shownValues(const Record &item);
    void keepMovedOrder();

    ListController &m_items;
    std::function<ObjectContext *()> m_context;
    const UserDefaults *m_defaults = nullptr;
    std::unique_ptr<ValueFormatter> m_format;
    bool m_reorderable = false;
    QHash<const Record *, Shown> m_shown;
};

} // namespace keft
