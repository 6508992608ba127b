/*
 * Shows one item record in a window-modal sheet of item fields and writes the edited values back
 * into it. edit copies the record's texts, quantity, price and tax flags into the fields and opens
 * the sheet. OK only emits okClicked, and the owner then calls writeItem, which parses the fields
 * and stores them in the record. The kTexts table pairs each text member of ItemForm with its
 * attribute, so reading and writing walk the same five texts in the same way.
 */
#include "app/popovers/itemsheet.h"

#include "app/popovers/formparts.h"
#include "app/popovers/itemfields.h"
#include "app/popovers/typednumber.h"
#include "records/helpers/localizedstring.h"
#include "records/store/attributenames.h"
#include "records/store/record.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QVBoxLayout>

namespace keft {

namespace {

// The texts of the form and the item attributes that hold them.
const std::pair<QString ItemForm::*, const QString &> kTexts[] = {{&ItemForm::title, attr::title},
                                                                  {&ItemForm::subtitle, attr::subtitle},
                                                                  {&ItemForm::unit, attr::unit},
                                                                  {&ItemForm::sku, attr::sku},
                                                                  {&ItemForm::note, attr::note}};

} // namespace

ItemSheet::ItemSheet(QWidget *parent)
    : QDialog(parent)
    , m_hint(makeHint(this))
{
    setObjectName(QStringLiteral("editItemSheet"));
    setWindowTitle(localizedString("Edit Item"));
    setAccessibleName(windowTitle());
    // Window-modal: while the sheet is open it blocks only its parent window.
    setWindowModality(Qt::WindowModal);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(makeHeading(windowTitle(), this));
    m_fields = new ItemFields("Sheet", this);
    // The sheet's own margins frame the fields.
    m_fields->layout()->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_fields);
    // Named before any line is edited too; editing a line names them with its taxes and rates.
    const auto &taxes = m_fields->taxBoxes();
    for (int n = 1; n <= 3; ++n) {
        taxes[n - 1]->setText(localizedString("Tax %1").arg(n));
        taxes[n - 1]->setAccessibleName(taxes[n - 1]->text());
    }
    layout->addWidget(m_hint);
    auto *buttons = new QDialogButtonBox(this);
    QPushButton *ok = makeButton("editItemSheetOKButton", "OK", this);
    // As the default button, OK is what Return presses.
    ok->setDefault(true);
    buttons->addButton(ok, QDialogButtonBox::AcceptRole);
    buttons->addButton(makeButton("editItemSheetCancelButton", "Cancel", this), QDialogButtonBox::RejectRole);
    // Only okClicked is emitted and the dialog does not accept itself, so it stays open until its
    // owner closes it.
    connect(buttons, &QDialogButtonBox::accepted, this, &ItemSheet::okClicked);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons);
    setMinimumWidth(420);
}

void ItemSheet::edit(Record &item)
{
    // The pointer is kept for writeItem, so the record must stay alive while the sheet may still
    // write it.
    m_item = &item;
    ItemForm form;
    for (const auto &[text, attribute] : kTexts)
        form.*text = item.text(attribute);
    m_fields->showTexts(form);
    // The quantity shows up to six significant digits in 'g' form, so 2 reads "2" and 2.5 reads
    // "2.5", unlike the price's fixed two decimals.
    m_fields->quantityField()->setText(QLocale().toString(item.real(attr::unitCount), 'g', 6));
    m_fields->priceField()->setText(displayNumber(item.real(attr::baseAmount)));
    // The line keeps the titles and rates it was made with: the boxes name those, whatever the settings say now.
    const auto &taxes = m_fields->taxBoxes();
    labelTaxBoxes(taxes, item);
    for (int n = 1; n <= 3; ++n)
        taxes[n - 1]->setChecked(item.flag(attr::isTaxApplied[size_t(n - 1)]));
    m_hint->hide();
    // The sheet is sized to the filled fields and relabelled boxes before it opens.
    adjustSize();
    // open shows the sheet window-modal and returns at once, so the title field's focus is set on
    // the shown sheet.
    open();
    m_fields->titleField()->setFocus(Qt::OtherFocusReason);
}

bool ItemSheet::writeItem()
{
    // If no item has been given to edit, or the item has been deleted since, the call fails
    // without reading the fields.
    if (!m_item || m_item->isDeleted())
        return false;
    const std::optional<ItemForm> form = m_fields->read(m_hint);
    // read has already shown the hint, and the item is untouched because all writing comes after
    // this check.
    if (!form)
        return false;
    for (const auto &[text, attribute] : kTexts)
        m_item->setValue(attribute, (*form).*text);
    m_item->setValue(attr::unitCount, form->quantity);
    m_item->setValue(attr::baseAmount, form->price);
    // The array lets the loop pair tax n with isTaxApplied[n - 1].
    const bool taxes[] = {form->tax1, form->tax2, form->tax3};
    for (int n = 1; n <= 3; ++n)
        m_item->setValue(attr::isTaxApplied[size_t(n - 1)], taxes[n - 1]);
    return true;
}

} // namespace keft
