#pragma once

#include "records/items/itemform.h"

#include <QWidget>

#include <optional>

class QCheckBox;
class QLabel;
class QLineEdit;

namespace keft {

// The fields of one item: title, subtitle, quantity, unit, price, SKU, note and the three tax boxes, as the item
// popover and the item edit sheet show them. Each window names the fields after itself: the role "Popover" makes
// "itemPopoverTitleView", "itemSubTitleViewPopover", "itemPopoverQuantityView" … "itemPopoverTax1Button".
class ItemFields : public QWidget
{
    Q_OBJECT
public:
    explicit ItemFields(const QByteArray &role, QWidget *parent = nullptr);

    QWidget *titleField() const { return m_title; }
    QLineEdit *quantityField() const { return m_quantity; }
    QLineEdit *priceField() const { return m_price; }
    QCheckBox *const (&taxBoxes() const)[3] { return m_taxes; }

    // Shows the form's five texts; quantity, price and taxes are left as they are.
    void showTexts(const ItemForm &form);
    void checkTaxes(const ItemForm &form);
    // The fields' values; none while quantity or price is no number, and then `hint` tells the user which.
    std::optional<ItemForm> read(QLabel *hint) const;

private:
    QWidget *m_title;
    QWidget *m_subtitle;
    QLineEdit *m_quantity;
    QWidget *m_unit;
    QLineEdit *m_price;
    QWidget *m_sku;
    QWidget *m_note;
    QCheckBox *m_taxes[3];
};

} // namespace keft
