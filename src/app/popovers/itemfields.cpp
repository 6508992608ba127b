/*
 * Builds the item form whose field names carry the window's role. showTexts and checkTaxes fill
 * the texts and the tax boxes separately. read hands back an ItemForm only when quantity and price
 * are both numbers.
 */
#include "app/popovers/itemfields.h"

#include "app/mainwindow/textfields.h"
#include "app/popovers/formparts.h"
#include "app/popovers/typednumber.h"
#include "records/helpers/localizedstring.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QLineEdit>

namespace keft {

ItemFields::ItemFields(const QByteArray &role, QWidget *parent)
    : QWidget(parent)
{
    auto *form = makeForm();
    setLayout(form);
    // With role "Sheet", "TitleView" becomes "itemSheetTitleView".
    const auto name = [&role](const char *field) -> QByteArray { return "item" + role + field; };
    m_title = addTextRow(form, name("TitleView").constData(), QT_TR_NOOP("Title"));
    // The subtitle puts the role at the end instead, giving "itemSubTitleViewSheet".
    m_subtitle = addTextRow(form, QByteArray("itemSubTitleView" + role).constData(), QT_TR_NOOP("Subtitle"));
    m_quantity = addNumberRow(form, name("QuantityView").constData(), "Quantity");
    m_unit = addTextRow(form, name("UnitView").constData(), QT_TR_NOOP("Unit"));
    m_price = addNumberRow(form, name("BaseAmountView").constData(), "Price");
    m_sku = addTextRow(form, name("SKUView").constData(), QT_TR_NOOP("SKU"));
    m_note = addTextRow(form, name("NoteView").constData(), QT_TR_NOOP("Note"));
    // The tax prefix is "item<role>Tax", so the boxes end up as "item<role>Tax1Button" and so on.
    addTaxRows(form, name("Tax").constData(), m_taxes);
}

void ItemFields::showTexts(const ItemForm &form)
{
    setFieldText(m_title, form.title);
    setFieldText(m_subtitle, form.subtitle);
    setFieldText(m_unit, form.unit);
    setFieldText(m_sku, form.sku);
    setFieldText(m_note, form.note);
}

void ItemFields::checkTaxes(const ItemForm &form)
{
    // Taxes 1 to 3 go to boxes 0 to 2 in order.
    const bool taxes[] = {form.tax1, form.tax2, form.tax3};
    for (int n = 0; n < 3; ++n)
        m_taxes[n]->setChecked(taxes[n]);
}

std::optional<ItemForm> ItemFields::read(QLabel *hint) const
{
    const std::optional<float> quantity = readNumberField(m_quantity, hint, localizedString("Quantity"));
    // Price is read only when quantity is a number, so `hint` names the first bad field.
    const std::optional<float> price = quantity ? readNumberField(m_price, hint, localizedString("Price"))
                                                : std::nullopt;
    if (!quantity || !price)
        return std::nullopt;
    ItemForm form;
    form.title = fieldText(m_title);
    form.subtitle = fieldText(m_subtitle);
    form.unit = fieldText(m_unit);
    form.sku = fieldText(m_sku);
    form.note = fieldText(m_note);
    form.quantity = *quantity;
    form.price = *price;
    // A partly checked box counts as charging the tax.
    form.tax1 = m_taxes[0]->checkState() != Qt::Unchecked;
    form.tax2 = m_taxes[1]->checkState() != Qt::Unchecked;
    form.tax3 = m_taxes[2]->checkState() != Qt::Unchecked;
    return form;
}

} // namespace keft
