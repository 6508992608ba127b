#include "app/popovers/itemsheet.h"

#include "app/mainwindow/textfields.h"
#include "app/popovers/formparts.h"
#include "app/popovers/typednumber.h"
#include "records/helpers/localizedstring.h"
#include "records/store/record.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QVBoxLayout>

namespace keft {

namespace {

// The text fields of the sheet and the item attributes they edit.
const std::pair<const char *, const QString &> kTexts[] = {{"itemSheetTitleView", attr::title},
                                                           {"itemSubTitleViewSheet", attr::subtitle},
                                                           {"itemSheetUnitView", attr::unit},
                                                           {"itemSheetSKUView", attr::sku},
                                                           {"itemSheetNoteView", attr::note}};

} // namespace

ItemSheet::ItemSheet(QWidget *parent)
    : QDialog(parent)
    , m_hint(makeHint(this))
{
    setObjectName(QStringLiteral("editItemSheet"));
    setWindowTitle(localizedString("Edit Item"));
    setAccessibleName(windowTitle());
    setWindowModality(Qt::WindowModal);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(makeHeading(windowTitle(), this));
    auto *form = makeForm();
    layout->addLayout(form);
    addTextRow(form, "itemSheetTitleView", QT_TR_NOOP("Title"));
    addTextRow(form, "itemSubTitleViewSheet", QT_TR_NOOP("Subtitle"));
    m_quantity = addNumberRow(form, "itemSheetQuantityView", "Quantity");
    addTextRow(form, "itemSheetUnitView", QT_TR_NOOP("Unit"));
    m_price = addNumberRow(form, "itemSheetBaseAmountView", "Price");
    addTextRow(form, "itemSheetSKUView", QT_TR_NOOP("SKU"));
    addTextRow(form, "itemSheetNoteView", QT_TR_NOOP("Note"));
    addTaxRows(form, "itemSheetTax", m_taxes);
    for (int n = 1; n <= 3; ++n) {
        m_taxes[n - 1]->setText(localizedString("Tax %1").arg(n));
        m_taxes[n - 1]->setAccessibleName(m_taxes[n - 1]->text());
    }
    layout->addWidget(m_hint);
    auto *buttons = new QDialogButtonBox(this);
    QPushButton *ok = makeButton("editItemSheetOKButton", "OK", this);
    ok->setDefault(true);
    buttons->addButton(ok, QDialogButtonBox::AcceptRole);
    buttons->addButton(makeButton("editItemSheetCancelButton", "Cancel", this), QDialogButtonBox::RejectRole);
    connect(buttons, &QDialogButtonBox::accepted, this, &ItemSheet::okClicked);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons);
    setMinimumWidth(420);
}

void ItemSheet::edit(Record &item)
{
    m_item = &item;
    for (const auto &[outlet, attribute] : kTexts)
        setFieldText(findChild<QWidget *>(QLatin1String(outlet)), item.text(attribute));
    m_quantity->setText(QLocale().toString(item.real(attr::unitCount), 'g', 6));
    m_price->setText(displayNumber(item.real(attr::baseAmount)));
    for (int n = 1; n <= 3; ++n) {
        const QString title = item.text(attr::taxTitle[size_t(n - 1)]);
        m_taxes[n - 1]->setText(title.isEmpty() ? localizedString("Tax %1").arg(n) : title);
        m_taxes[n - 1]->setAccessibleName(m_taxes[n - 1]->text());
        m_taxes[n - 1]->setChecked(item.flag(attr::isTaxApplied[size_t(n - 1)]));
    }
    m_hint->hide();
    adjustSize();
    open();
    findChild<QWidget *>(QStringLiteral("itemSheetTitleView"))->setFocus(Qt::OtherFocusReason);
}

bool ItemSheet::writeItem()
{
    if (!m_item || m_item->isDeleted())
        return false;
    const std::optional<float> quantity = readNumberField(m_quantity, m_hint, localizedString("Quantity"));
    const std::optional<float> price = quantity ? readNumberField(m_price, m_hint, localizedString("Price"))
                                                : std::nullopt;
    if (!quantity || !price)
        return false;
    for (const auto &[outlet, attribute] : kTexts)
        m_item->setValue(attribute, fieldText(findChild<QWidget *>(QLatin1String(outlet))));
    m_item->setValue(attr::unitCount, *quantity);
    m_item->setValue(attr::baseAmount, *price);
    for (int n = 1; n <= 3; ++n)
        m_item->setValue(attr::isTaxApplied[size_t(n - 1)], m_taxes[n - 1]->isChecked());
    return true;
}

} // namespace keft
