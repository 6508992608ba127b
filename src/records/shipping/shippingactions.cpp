/*
 * Keeps the shipping charge of the current document in step with the shipping popover and with a
 * catalogue of earlier charges held as RecentShipping records. Confirming the popover writes the
 * form into the document and recomputes the totals. It then adds the charge to the catalogue
 * unless an entry with the same title and amount is already listed. Picking a catalogue entry
 * copies that entry into the document instead. Each of these edits runs inside one UndoStep, so a
 * single undo reverts the document change together with any catalogue insert.
 */
#include "records/shipping/shippingactions.h"

#include "records/calc/invoicecalculation.h"
#include "records/calc/undostep.h"
#include "records/lifecycle/newdocument.h"
#include "records/session/session.h"
#include "records/store/objectcontext.h"


namespace keft {

Record *findRecentShippingDuplicate(const QList<Record *> &entries, const ShippingForm &form)
{
    // Entries with no title are skipped. The stored amount is narrowed to float before the
    // comparison because the form holds a float. For example, 4.9 typed in the form matches an
    // entry whose amount reads back as the double nearest to 4.9f.
    for (Record *entry : entries)
        if (entry->isSet(attr::title) && entry->text(attr::title) == form.title
            && float(entry->real(attr::amount)) == form.amount)
            return entry;
    return nullptr;
}

Record *insertRecentShipping(ObjectContext &context, const ShippingForm &form, const QDateTime &now)
{
    // The record is created inside the given context and is only written to disk when that context
    // is saved.
    Record *entry = context.insert(entity::RecentShipping);
    entry->setValue(attr::uniqueID, newUniqueID());
    entry->setValue(attr::title, form.title);
    entry->setValue(attr::subtitle, form.subtitle);
    entry->setValue(attr::note, form.note);
    entry->setValue(attr::hasSubtitle, form.hasSubtitle);
    entry->setValue(attr::isTax1Enabled, form.tax1);
    entry->setValue(attr::isTax2Enabled, form.tax2);
    entry->setValue(attr::isTax3Enabled, form.tax3);
    entry->setValue(attr::amount, form.amount);
    // The five spare fields get empty text, integer 0, real 0.0, false and the insertion time, in
    // that order, so every new entry carries a value of each type.
    entry->setValue(attr::misc1, QString(QLatin1String("")));
    entry->setValue(attr::misc2, 0);
    entry->setValue(attr::misc3, 0.0);
    entry->setValue(attr::misc4, false);
    entry->setValue(attr::misc5, now);
    return entry;
}

ShippingActions::ShippingActions(Session &session, ShippingView &view)
    : m_session(session)
    , m_view(view)
{
}

// The main list re-applies its filter and order, then the document and the list figures are computed again.
void ShippingActions::recalculate(Record &document)
{
    m_session.invoicesController.rearrange();
    calculateInvoice(m_session, document);
}

void ShippingActions::closeShippingPopover(const ShippingForm &form)
{
    Record *document = m_session.currentInvoice();
    ObjectContext *context = m_session.context();
    // With no document open or no store, the form is dropped and the popover stays open.
    if (!document || !context)
        return;
    // The step stays open until the function returns, so the catalogue insert below belongs to the
    // same undo step as the document change.
    UndoStep step(context);
    form.writeTo(*document);
    recalculate(*document);
    m_view.closeShippingPopover();
    // A duplicate leaves the catalogue unchanged even if its subtitle, note or tax flags differ
    // from the form.
    if (findRecentShippingDuplicate(m_session.recentShippingArrayController.arrangedObjects(), form))
        return;
    // The catalogue list is rearranged only after an insert, so the new entry shows at its sorted
    // place.
    insertRecentShipping(*context, form, m_session.services().clock.now());
    m_session.recentShippingArrayController.rearrange();
}

void ShippingActions::cancelShippingPopover()
{
    m_view.closeShippingPopover();
}

void ShippingActions::selectRecentShipping()
{
    // Only the first selected entry is used; with no selection, or no current document, nothing
    // changes.
    const QList<Record *> selected = m_session.recentShippingArrayController.selectedObjects();
    Record *document = m_session.currentInvoice();
    if (selected.isEmpty() || !document)
        return;
    UndoStep step(m_session.context());
    const Record &entry = *selected.first();
    document->setValue(attr::shippingTitle, entry.value(attr::title));
    document->setValue(attr::shippingSubtitle, entry.value(attr::subtitle));
    // Taking an entry always switches shipping on, whatever the document had before.
    document->setValue(attr::isShippingEnabled, true);
    document->setValue(attr::hasShippingSubtitle, entry.flag(attr::hasSubtitle));
    // Tax i of the entry maps to shipping tax i of the document, for i from 0 to 2.
    for (size_t tax = 0; tax < 3; ++tax)
        document->setValue(attr::isShippingTaxEnabled[tax], entry.flag(attr::isTaxEnabled[tax]));
    // The amount is narrowed to float, as the popover form holds it, so a later comparison with
    // the catalogue sees the same value.
    document->setValue(attr::shippingAmount, float(entry.real(attr::amount)));
    recalculate(*document);
    m_view.closeShippingPopover();
}

} // namespace keft
