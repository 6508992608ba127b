#include "records/shipping/shippingactions.h"

#include "records/calc/invoicecalculation.h"
#include "records/calc/undostep.h"
#include "records/lifecycle/newdocument.h"
#include "records/session/session.h"
#include "records/store/objectcontext.h"


namespace keft {

Record *findRecentShippingDuplicate(const QList<Record *> &entries, const ShippingForm &form)
{
    const QString title = QStringLiteral("title");
    for (Record *entry : entries)
        if (entry->isSet(title) && entry->text(title) == form.title
            && float(entry->real(QStringLiteral("amount"))) == form.amount)
            return entry;
    return nullptr;
}

Record *insertRecentShipping(ObjectContext &context, const ShippingForm &form, const QDateTime &now)
{
    Record *entry = context.insert(entity::RecentShipping);
    entry->setValue(QStringLiteral("uniqueID"), newUniqueID());
    entry->setValue(QStringLiteral("title"), form.title);
    entry->setValue(QStringLiteral("subtitle"), form.subtitle);
    entry->setValue(QStringLiteral("note"), form.note);
    entry->setValue(QStringLiteral("hasSubtitle"), form.hasSubtitle);
    entry->setValue(QStringLiteral("isTax1Enabled"), form.tax1);
    entry->setValue(QStringLiteral("isTax2Enabled"), form.tax2);
    entry->setValue(QStringLiteral("isTax3Enabled"), form.tax3);
    entry->setValue(QStringLiteral("amount"), form.amount);
    entry->setValue(QStringLiteral("misc1"), QString(QLatin1String("")));
    entry->setValue(QStringLiteral("misc2"), 0);
    entry->setValue(QStringLiteral("misc3"), 0.0);
    entry->setValue(QStringLiteral("misc4"), false);
    entry->setValue(QStringLiteral("misc5"), now);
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
    if (!document || !context)
        return;
    UndoStep step(context);
    form.writeTo(*document);
    recalculate(*document);
    m_view.closeShippingPopover();
    if (findRecentShippingDuplicate(m_session.recentShippingArrayController.arrangedObjects(), form))
        return;
    insertRecentShipping(*context, form, m_session.services().clock.now());
    m_session.recentShippingArrayController.rearrange();
}

void ShippingActions::cancelShippingPopover()
{
    m_view.closeShippingPopover();
}

void ShippingActions::selectRecentShipping()
{
    const QList<Record *> selected = m_session.recentShippingArrayController.selectedObjects();
    Record *document = m_session.currentInvoice();
    if (selected.isEmpty() || !document)
        return;
    UndoStep step(m_session.context());
    const Record &entry = *selected.first();
    document->setValue(QStringLiteral("shippingTitle"), entry.value(QStringLiteral("title")));
    document->setValue(QStringLiteral("shippingSubtitle"), entry.value(QStringLiteral("subtitle")));
    document->setValue(QStringLiteral("isShippingEnabled"), true);
    document->setValue(QStringLiteral("hasShippingSubtitle"), entry.flag(QStringLiteral("hasSubtitle")));
    for (int n = 1; n <= 3; ++n)
        document->setValue(QStringLiteral("isShippingTax%1Enabled").arg(n),
                           entry.flag(QStringLiteral("isTax%1Enabled").arg(n)));
    document->setValue(QStringLiteral("shippingAmount"), float(entry.real(QStringLiteral("amount"))));
    recalculate(*document);
    m_view.closeShippingPopover();
}

} // namespace keft
