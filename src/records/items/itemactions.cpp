/*
 * Carries out the item commands of the current invoice against the session's object context and
 * item controllers, then calls back into the view to update the popover, table and sheet. Adding
 * and deleting each run inside an UndoStep, then rearrange the items controller, recalculate the
 * invoice and save the context. Adding also records the line in the recent-items catalogue unless
 * a matching entry is already there. Deleting runs only once the confirmation sheet answers, and
 * scrolling to the selection is deferred through the session's scheduler.
 */
#include "records/items/itemactions.h"
#include "records/helpers/localizedstring.h"

#include "records/calc/invoicecalculation.h"
#include "records/calc/undostep.h"
#include "records/items/itemrecords.h"
#include "records/items/sentdocument.h"
#include "records/session/session.h"
#include "records/settings/userdefaults.h"
#include "records/store/objectcontext.h"


namespace keft {

namespace {

// The delay handed to the scheduler before scrolling to the selected item.
constexpr double kScrollDelay = 0.1;

} // namespace

ItemActions::ItemActions(Session &session, ItemsView &view)
    : m_session(session)
    , m_view(view)
{
}

void ItemActions::addItem(const ItemForm &form)
{
    Record *document = m_session.currentInvoice();
    ObjectContext *context = m_session.context();
    // Without a current invoice or an object context, the form is ignored and nothing changes.
    if (!document || !context)
        return;
    UndoStep step(context);
    const QDateTime now = m_session.services().clock.now();
    Record *item = insertItem(*context, form, *document, m_session.defaults(), now);
    document->addToSet(relation::items, item);
    m_session.itemsController.rearrange();
    // The new item is selected before the scroll is scheduled, so the delayed scroll finds it as
    // the selection.
    m_session.itemsController.setSelectedObjects({item});
    calculateInvoice(m_session, *document);
    m_session.saveContext();
    m_view.closeItemPopover();
    scheduleScroll();

    // The duplicate check comes after the document is saved, so a catalogue match never affects
    // the added line. Only a new catalogue entry costs a second save.
    if (findRecentItemDuplicate(m_session.recentItemsController.arrangedObjects(), form))
        return;
    insertRecentItem(*context, form, m_session.defaults(), now);
    m_session.recentItemsController.rearrange();
    m_session.saveContext();
}

bool ItemActions::addItemRecent(ItemForm &form)
{
    const QList<Record *> selected = m_session.recentItemsController.selectedObjects();
    if (selected.isEmpty())
        return false;
    const Record &entry = *selected.first();
    form.title = entry.text(attr::title);
    form.subtitle = entry.text(attr::subtitle);
    form.unit = entry.text(attr::unit);
    form.sku = entry.text(attr::sku);
    form.note = entry.text(attr::note);
    form.price = float(entry.real(attr::baseAmount));
    const UserDefaults &defaults = m_session.defaults();
    // A tax is ticked only when it is enabled in the settings and the entry has it applied. Taxes
    // are numbered 1 to 3, and attr::isTaxApplied is indexed from 0.
    auto taken = [&](int n) {
        return defaults.value(setting::taxEnabled(n))
               && entry.flag(attr::isTaxApplied[size_t(n - 1)]);
    };
    form.tax1 = taken(1);
    form.tax2 = taken(2);
    form.tax3 = taken(3);
    m_session.defaults().set(setting::itemTabViewIndex, 0);
    m_view.focusQuantityField();
    return true;
}

void ItemActions::deleteItem()
{
    if (refuseEditingSentDocument(m_session))
        return;
    m_session.services().alerts.showSheet(
        {localizedString("Delete Item"),
         localizedString("Deleting items is permanent and cannot be undone. Do you really want to delete the selected item?"),
         {localizedString("Delete"), localizedString("Cancel")}},
        [this](int answer) { itemDeleteWarningSheetDidEnd(answer); });
}

void ItemActions::itemDeleteWarningSheetDidEnd(int answer)
{
    Record *document = m_session.currentInvoice();
    ObjectContext *context = m_session.context();
    // Any answer other than DefaultButton, or a missing invoice or context, leaves the items
    // untouched.
    if (answer != DefaultButton || !document || !context)
        return;
    UndoStep step(context);
    // Every selected item is removed, not only the first.
    for (Record *item : m_session.itemsController.selectedObjects())
        context->remove(item);
    m_session.itemsController.rearrange();
    calculateInvoice(m_session, *document);
    scheduleScroll();
    m_session.saveContext();
}

void ItemActions::openEditItemSheet()
{
    if (refuseEditingSentDocument(m_session)) {
        m_view.setEditItemButtonOn();
        return;
    }
    const QList<Record *> selected = m_session.itemsController.selectedObjects();
    if (!selected.isEmpty())
        m_view.beginEditItemSheet(*selected.first());
}

void ItemActions::editItem()
{
    UndoStep step(m_session.context());
    m_view.endEditItemSheet();
    m_view.setEditItemButtonOn();
    m_session.itemsController.rearrange();
    if (Record *document = m_session.currentInvoice())
        calculateInvoice(m_session, *document);
    m_session.saveContext();
}

void ItemActions::sortOrder()
{
    std::vector<SortKey> keys;
    // 1 sorts by misc5, which setCommon fills with the creation time. 2 sorts by title and 3 by
    // amount. 0 or any other value clears the sort keys.
    switch (m_session.defaults().value(setting::itemSortOrder)) {
    case 1:
        keys = {{attr::misc5, true}};
        break;
    case 2:
        keys = {{attr::title, true, false}};
        break;
    case 3:
        keys = {{attr::amount, true}};
        break;
    default:
        break;
    }
    m_session.itemsController.setSortKeys(std::move(keys));
    m_session.itemsController.rearrange();
}

void ItemActions::delayedScroll()
{
    m_view.scrollToSelectedItem();
}

void ItemActions::scheduleScroll()
{
    // Each add or delete schedules its own scroll, and the callback captures this.
    m_session.services().scheduler.schedule(kScrollDelay, [this] { delayedScroll(); }, &m_session);
}

} // namespace keft
