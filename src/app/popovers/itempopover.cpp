/*
 * Builds the item popover on the shared catalogue popover frame, with a page of item fields and a
 * table of recent items. Taking a catalogue entry asks the item actions to fill an ItemForm; when
 * they answer true, the form is shown in the fields. Add reads the fields and hands the new item
 * to the perform callback, so the window runs it like its own commands. prepare resets the fields
 * on each opening, and the tax boxes read the settings only on the first one.
 */
#include "app/popovers/itempopover.h"

#include "app/popovers/cataloguetable.h"
#include "app/popovers/itemfields.h"
#include "app/popovers/typednumber.h"
#include "records/helpers/localizedstring.h"
#include "records/items/itemactions.h"
#include "records/session/session.h"
#include "records/settings/userdefaults.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QTabWidget>

namespace keft {

ItemPopover::ItemPopover(Session &session, ItemActions &actions, Perform perform, QWidget *parent)
    : CataloguePopover(session, std::move(perform), "itemPopoverContent", localizedString("Add Item"), "itemTabView",
                       setting::itemTabViewIndex, parent)
    , m_actions(actions)
    , m_fields(new ItemFields("Popover"))
{
    addPages(m_fields, localizedString("New Item"),
             new CatalogueTable(session.recentItemsController,
                                {{attr::title, QStringLiteral("Title")},
                                 {attr::unit, QStringLiteral("Unit")},
                                 {attr::baseAmount, QStringLiteral("Price")}},
                                "recentItemsTableView"));
    // addItemRecent fills the form; a false answer leaves the fields as they were.
    connect(m_catalogue, &CatalogueTable::taken, this, [this] {
        ItemForm form;
        if (m_actions.addItemRecent(form))
            showForm(form);
    });
    setTaxBoxes(m_fields->taxBoxes());
    addButtons("itemPopoverAddButton", QT_TR_NOOP("Add"), "itemPopoverCancelButton", [this] { add(); },
               [this] { emit cancelled(); });
}

void ItemPopover::prepare()
{
    // Texts come from a default ItemForm, and quantity and price then get their own starting
    // values.
    m_fields->showTexts({});
    m_fields->quantityField()->setText(displayNumber(1.0));
    m_fields->priceField()->setText(displayNumber(0.0));
    // The boxes start as the settings enable the taxes, then keep what the user last chose.
    for (int n = 0; n < 3 && !m_taxesSet; ++n)
        m_fields->taxBoxes()[n]->setChecked(m_session.defaults().value(setting::taxEnabled(n + 1)));
    // This is set after the loop, so later openings keep the boxes as the user left them.
    m_taxesSet = true;
    prepareFrame();
    // Only the form page moves the focus to the title; on the catalogue page the focus is left
    // alone.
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
    // A hint left by an earlier failed read no longer fits the form just shown.
    m_hint->hide();
}

std::optional<ItemForm> ItemPopover::readForm()
{
    std::optional<ItemForm> form = m_fields->read(m_hint);
    // The popover returns to the form page, where the fields that failed to read sit.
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
    // The form is captured by value, so the command still holds it whenever m_perform runs it.
    m_perform([this, form] { m_actions.addItem(*form); });
}

} // namespace keft
