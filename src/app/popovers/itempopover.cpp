#include "app/popovers/itempopover.h"

#include "app/popovers/cataloguetable.h"
#include "app/popovers/formparts.h"
#include "app/popovers/itemfields.h"
#include "app/popovers/typednumber.h"
#include "records/helpers/localizedstring.h"
#include "records/items/itemactions.h"
#include "records/session/session.h"
#include "records/settings/userdefaults.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShowEvent>
#include <QTabWidget>
#include <QVBoxLayout>

namespace keft {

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

    m_fields = new ItemFields("Popover");
    labelTaxBoxes(m_fields->taxBoxes(), session.defaults());
    m_tabs->addTab(m_fields, localizedString("New Item"));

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
        m_session.defaults().set(setting::itemTabViewIndex, index);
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
    m_fields->showTexts({});
    m_fields->quantityField()->setText(displayNumber(1.0));
    m_fields->priceField()->setText(displayNumber(0.0));
    m_hint->hide();
    labelTaxBoxes(m_fields->taxBoxes(), m_session.defaults());
    // The boxes start as the settings enable the taxes, then keep what the user last chose.
    for (int n = 0; n < 3 && !m_taxesSet; ++n)
        m_fields->taxBoxes()[n]->setChecked(m_session.defaults().value(setting::taxEnabled(n + 1)));
    m_taxesSet = true;
    m_tabs->setCurrentIndex(m_session.defaults().value(setting::itemTabViewIndex) == 1 ? 1 : 0);
    m_catalogue->searchField()->clear();
    if (m_tabs->currentIndex() == 0)
        m_fields->titleField()->setFocus(Qt::PopupFocusReason);
}

void ItemPopover::focusQuantity()
{
    m_tabs->setCurrentIndex(0);
    m_fields->quantityField()->setFocus(Qt::OtherFocusReason);
    m_fields->quantityField()->selectAll();
}

void ItemPopover::showForm(const ItemForm &form)
{
    m_fields->showTexts(form);
    m_fields->priceField()->setText(displayNumber(form.price));
    m_fields->checkTaxes(form);
    m_hint->hide();
}

std::optional<ItemForm> ItemPopover::readForm()
{
    std::optional<ItemForm> form = m_fields->read(m_hint);
    if (!form)
        m_tabs->setCurrentIndex(0);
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
