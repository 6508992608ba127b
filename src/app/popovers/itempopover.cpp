#include "app/popovers/itempopover.h"

#include "app/mainwindow/textfields.h"
#include "app/popovers/cataloguetable.h"
#include "app/popovers/formparts.h"
#include "app/popovers/typednumber.h"
#include "records/helpers/localizedstring.h"
#include "records/items/itemactions.h"
#include "records/session/session.h"
#include "records/settings/userdefaults.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShowEvent>
#include <QTabWidget>
#include <QVBoxLayout>

namespace keft {

namespace {

const char *const kTextOutlets[] = {"itemPopoverTitleView", "itemSubTitleViewPopover", "itemPopoverUnitView",
                                    "itemPopoverSKUView", "itemPopoverNoteView"};

} // namespace

ItemPopover::ItemPopover(Session &session, ItemActions &actions, Perform perform, QWidget *parent)
    : QWidget(parent)
    , m_session(session)
    , m_actions(actions)
    , m_perform(std::move(perform))
    , m_tabs(new QTabWidget(this))
    , m_hint(makeHint(this))
{
    setObjectName(QStringLiteral("itemPopoverContent"));
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(makeHeading(localizedString("Add Item"), this));
    m_tabs->setObjectName(QStringLiteral("itemTabView"));
    layout->addWidget(m_tabs);

    auto *page = new QWidget;
    auto *form = makeForm();
    page->setLayout(form);
    addTextRow(form, "itemPopoverTitleView", QT_TR_NOOP("Title"));
    addTextRow(form, "itemSubTitleViewPopover", QT_TR_NOOP("Subtitle"));
    m_quantity = addNumberRow(form, "itemPopoverQuantityView", "Quantity");
    addTextRow(form, "itemPopoverUnitView", QT_TR_NOOP("Unit"));
    m_price = addNumberRow(form, "itemPopoverBaseAmountView", "Price");
    addTextRow(form, "itemPopoverSKUView", QT_TR_NOOP("SKU"));
    addTextRow(form, "itemPopoverNoteView", QT_TR_NOOP("Note"));
    addTaxRows(form, "itemPopoverTax", m_taxes);
    labelTaxBoxes(m_taxes, session.defaults());
    m_tabs->addTab(page, localizedString("New Item"));

    m_catalogue = new CatalogueTable(session.recentItemsController,
                                     {{attr::title, QStringLiteral("Title")},
                                      {attr::unit, QStringLiteral("Unit")},
                                      {attr::baseAmount, QStringLiteral("Price")}},
                                     "recentItemsTableView");
    m_catalogue->setDeletion([this] { return m_session.context(); });
    m_tabs->addTab(m_catalogue, localizedString("Catalogue"));
    connect(m_catalogue, &CatalogueTable::taken, this, [this] {
        ItemForm form;
        if (m_actions.addItemRecent(form))
            showForm(form);
    });
    connect(m_tabs, &QTabWidget::currentChanged, this, [this](int index) {
        m_session.defaults().setValue(QStringLiteral("itemTabViewIndex"), index);
    });

    layout->addWidget(m_hint);
    auto *buttons = new QDialogButtonBox(this);
    QPushButton *add = makeButton("itemPopoverAddButton", QT_TR_NOOP("Add"), this);
    add->setDefault(true);
    buttons->addButton(add, QDialogButtonBox::AcceptRole);
    buttons->addButton(makeButton("itemPopoverCancelButton", "Cancel", this), QDialogButtonBox::RejectRole);
    connect(buttons, &QDialogButtonBox::accepted, this, &ItemPopover::add);
    connect(buttons, &QDialogButtonBox::rejected, this, &ItemPopover::cancelled);
    layout->addWidget(buttons);
    setMinimumWidth(380);
}

void ItemPopover::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    if (!event->spontaneous())
        prepare();
}

void ItemPopover::prepare()
{
    for (const char *outlet : kTextOutlets)
        setFieldText(findChild<QWidget *>(QLatin1String(outlet)), QString());
    m_quantity->setText(displayNumber(m_session.itemPopoverQuantity));
    m_price->setText(displayNumber(0.0));
    m_hint->hide();
    labelTaxBoxes(m_taxes, m_session.defaults());
    // The boxes start as the settings enable the taxes, then keep what the user last chose.
    for (int n = 0; n < 3 && !m_taxesSet; ++n)
        m_taxes[n]->setChecked(m_session.defaults().boolean(QStringLiteral("tax%1Enabled").arg(n + 1)));
    m_taxesSet = true;
    m_tabs->setCurrentIndex(m_session.defaults().integer(QStringLiteral("itemTabViewIndex")) == 1 ? 1 : 0);
    m_catalogue->searchField()->clear();
    if (m_tabs->currentIndex() == 0)
        findChild<QWidget *>(QStringLiteral("itemPopoverTitleView"))->setFocus(Qt::PopupFocusReason);
}

void ItemPopover::focusQuantity()
{
    m_tabs->setCurrentIndex(0);
    m_quantity->setFocus(Qt::OtherFocusReason);
    m_quantity->selectAll();
}

void ItemPopover::showForm(const ItemForm &form)
{
    const QString texts[] = {form.title, form.subtitle, form.unit, form.sku, form.note};
    for (int i = 0; i < 5; ++i)
        setFieldText(findChild<QWidget *>(QLatin1String(kTextOutlets[i])), texts[i]);
    m_price->setText(displayNumber(form.price));
    const bool taxes[] = {form.tax1, form.tax2, form.tax3};
    for (int n = 0; n < 3; ++n)
        m_taxes[n]->setChecked(taxes[n]);
    m_hint->hide();
}

std::optional<ItemForm> ItemPopover::readForm()
{
    const std::optional<float> quantity = readNumberField(m_quantity, m_hint, localizedString("Quantity"));
    const std::optional<float> price = quantity ? readNumberField(m_price, m_hint, localizedString("Price"))
                                                : std::nullopt;
    if (!quantity || !price) {
        m_tabs->setCurrentIndex(0);
        return std::nullopt;
    }
    auto text = [this](int i) { return fieldText(findChild<QWidget *>(QLatin1String(kTextOutlets[i]))); };
    ItemForm form;
    form.title = text(0);
    form.subtitle = text(1);
    form.unit = text(2);
    form.sku = text(3);
    form.note = text(4);
    form.quantity = *quantity;
    form.price = *price;
    form.tax1 = m_taxes[0]->checkState() != Qt::Unchecked;
    form.tax2 = m_taxes[1]->checkState() != Qt::Unchecked;
    form.tax3 = m_taxes[2]->checkState() != Qt::Unchecked;
    return form;
}

void ItemPopover::add()
{
    const std::optional<ItemForm> form = readForm();
    if (!form)
        return;
    m_hint->hide();
    m_perform([this, form] { m_actions.addItem(*form); });
}

} // namespace keft
