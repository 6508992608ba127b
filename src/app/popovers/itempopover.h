#pragma once

#include "app/popovers/perform.h"
#include "records/items/itemform.h"

#include <QWidget>

#include <optional>

class QLabel;
class QTabWidget;

namespace keft {

class CatalogueTable;
class ItemActions;
class ItemFields;
class Session;

// The item popover: the form of a new item (title, subtitle, unit, quantity, price, SKU, note, the three taxes) and
// the item catalogue. Add makes the item; a double click on a catalogue entry fills the form from it.
class ItemPopover : public QWidget
{
    Q_OBJECT
public:
    ItemPopover(Session &session, ItemActions &actions, Perform perform, QWidget *parent = nullptr);

    // The popover as it opens: texts emptied, quantity 1, price 0, the page the settings choose.
    void prepare();
    // The form's page with the quantity field ready for typing.
    void focusQuantity();
    // The form's values; none (and a hint shown) when quantity or price is no number.
    std::optional<ItemForm> readForm();
    CatalogueTable *catalogue() const { return m_catalogue; }

signals:
    void cancelled();

protected:
    void showEvent(QShowEvent *event) override;

private:
    void showForm(const ItemForm &form);
    void add();

    Session &m_session;
    ItemActions &m_actions;
    Perform m_perform;
    QTabWidget *m_tabs;
    ItemFields *m_fields;
    QLabel *m_hint;
    CatalogueTable *m_catalogue;
    bool m_taxesSet = false;
};

} // namespace keft
