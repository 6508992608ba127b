#pragma once

#include "app/popovers/cataloguepopover.h"
#include "records/items/itemform.h"

#include <optional>

namespace keft {

class ItemActions;
class ItemFields;
class Session;

// The item popover: the form of a new item (title, subtitle, unit, quantity, price, SKU, note, the three taxes) and
// the item catalogue. Add makes the item; a double click on a catalogue entry fills the form from it.
class ItemPopover : public CataloguePopover
{
    Q_OBJECT
public:
    ItemPopover(Session &session, ItemActions &actions, Perform perform, QWidget *parent = nullptr);

    // The popover as it opens: texts emptied, quantity 1, price 0, the page the settings choose.
    void prepare() override;
    // The form's page with the quantity field ready for typing.
    void focusQuantity();
    // The form's values; none (and a hint shown) when quantity or price is no number.
    std::optional<ItemForm> readForm();

signals:
    void cancelled();

private:
    void showForm(const ItemForm &form);
    void add();

    ItemActions &m_actions;
    ItemFields *m_fields;
    bool m_taxesSet = false;
};

} // namespace keft
