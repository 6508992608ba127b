/*
 * Saves the current document as a named template and applies a selected template to the current
 * document. Creating copies fields by groups: each group's fields come from the document when its
 * setting is on and take its off values otherwise. kAlwaysCopied then copies its fields whatever
 * the settings say. Applying replaces the document's items with cloneItems of the template, copies
 * the kApplied fields, recomputes and saves the document. Both changes run while an UndoStep on
 * the session's context is alive.
 */
#include "records/templates/templateactions.h"

#include "records/calc/invoicecalculation.h"
#include "records/calc/undostep.h"
#include "records/dictionary/recorddictionary.h"
#include "records/items/sentdocument.h"
#include "records/session/session.h"
#include "records/settings/userdefaults.h"
#include "records/store/objectcontext.h"

namespace keft {

namespace {

// One group of fields that a setting includes in a template; without it the template gets `offValues`.
struct Group
{
    // The template's fields come from the document while this setting is on.
    Setting<bool> setting;
    QStringList copied;
    // Written instead while the setting is off. The client group resets only address and
    // clientNumber, so its other three fields keep the new record's values.
    QVariantMap offValues;
};

const std::vector<Group> &groups()
{
    // The table is static and built on the first call only, so `empty` is read just then.
    const QString empty(QLatin1String(""));
    static const std::vector<Group> all = {
        {setting::templateIncludeClient,
         {"address", "clientNumber", "customerTitle", "customerName", "customerVATID"},
         {{"address", empty}, {"clientNumber", empty}}},
        {setting::templateIncludeTitle, {"title", "subject"}, {{"title", empty}, {"subject", empty}}},
        {setting::templateIncludeShipping,
         {"isShippingEnabled", "isShippingTax1Enabled", "isShippingTax2Enabled", "isShippingTax3Enabled",
          "hasShippingSubtitle", "shippingSubtitle", "shippingTitle", "shippingAmount"},
         {{"isShippingEnabled", false},
          {"isShippingTax1Enabled", false},
          {"isShippingTax2Enabled", false},
          {"isShippingTax3Enabled", false},
          {"hasShippingSubtitle", false},
          {"shippingSubtitle", empty},
          {"shippingTitle", empty},
          {"shippingAmount", 0.0}}},
        {setting::templateIncludeDiscount,
         {"isDiscountEnabled", "hasDiscountSubtitle", "discountSubtitle", "discountTitle", "discountAmount",
          "discountPercent", "discountKind"},
         {{"isDiscountEnabled", false},
          {"hasDiscountSubtitle", false},
          {"discountSubtitle", empty},
          {"discountTitle", empty},
          {"discountAmount", 0.0},
          {"discountPercent", 0.0},
          {"discountKind", 0}}},
    };
    return all;
}

// Copied into every template, whatever the settings say.
const QStringList kAlwaysCopied = {attr::conditions, attr::footer, attr::misc1, attr::currency, attr::due,
    attr::date, attr::paid, attr::sent, attr::dispatched, attr::kind, attr::status, attr::tax1Kind,
    attr::tax2Kind, attr::tax3Kind, attr::isDispatched, attr::amount, attr::subAmount, attr::paidAmount,
    attr::dueAmount, attr::tax1Amount, attr::tax2Amount, attr::tax3Amount, attr::tax1Percent, attr::tax2Percent,
    attr::tax3Percent, attr::miscString1, attr::miscString2, attr::miscString3};

// Taken from the template when it is applied, in this order.
const QStringList kApplied = {attr::notes, attr::address, attr::clientNumber, attr::title, attr::subject,
    attr::isShippingEnabled, attr::isShippingTax1Enabled, attr::isShippingTax2Enabled, attr::isShippingTax3Enabled,
    attr::hasShippingSubtitle, attr::shippingSubtitle, attr::shippingTitle, attr::shippingAmount,
    attr::isDiscountEnabled, attr::hasDiscountSubtitle, attr::discountSubtitle, attr::discountTitle,
    attr::discountAmount, attr::discountPercent, attr::discountKind, attr::conditions, attr::footer, attr::misc1,
    attr::dispatchNumber, attr::currency, attr::tax1Kind, attr::tax2Kind, attr::tax3Kind, attr::amount,
    attr::subAmount, attr::paidAmount, attr::dueAmount, attr::tax1Amount, attr::tax2Amount, attr::tax3Amount,
    attr::tax1Percent, attr::tax2Percent, attr::tax3Percent};

// Each listed value is copied as it is, a null value included, and overwrites what the target
// held.
void copy(const Record &from, Record &to, const QStringList &attributes)
{
    for (const QString &attribute : attributes)
        to.setValue(attribute, from.value(attribute));
}

// misc2 to misc4 go back to zero or false, and misc5 takes the given time, on new templates and on
// documents that take a template alike.
void resetMisc(Record &record, const QDateTime &now)
{
    record.setValue(attr::misc2, 0);
    record.setValue(attr::misc3, 0.0);
    record.setValue(attr::misc4, false);
    record.setValue(attr::misc5, now);
}

} // namespace

bool prepareTemplatePopover(Session &session, TemplateForm &form)
{
    form.name.clear();
    // Notes are taken only when non-empty; otherwise the form keeps the notes it held.
    if (const Record *document = session.currentInvoice(); document && !document->text(attr::notes).isEmpty())
        form.notes = document->text(attr::notes);
    const bool listFirst = session.defaults().value(setting::alwaysShowRecentTemplates);
    // Example: with alwaysShowRecentTemplates on, the tab index becomes 1 and false is returned,
    // so the name field does not take the focus.
    session.defaults().set(setting::templatesTabViewIndex, listFirst ? 1 : 0);
    return !listFirst;
}

TemplateActions::TemplateActions(Session &session, TemplatesView &view)
    : m_session(session)
    , m_view(view)
{
}

void TemplateActions::createNewTemplate(const TemplateForm &form)
{
    const Record *document = m_session.currentInvoice();
    ObjectContext *context = m_session.context();
    // Nothing is made without a document, an open context and a name with a non-space character.
    // The name is stored untrimmed as uniqueID.
    if (!document || !context || form.name.trimmed().isEmpty())
        return;
    UndoStep step(context);
    const UserDefaults &defaults = m_session.defaults();
    Record *templ = context->insert(entity::Template);
    templ->setValue(attr::uniqueID, form.name);
    templ->setValue(attr::notes, form.notes);
    // The groups' field lists do not overlap, so their order does not change the result.
    for (const Group &group : groups()) {
        if (defaults.value(group.setting)) {
            copy(*document, *templ, group.copied);
        } else {
            for (auto it = group.offValues.cbegin(); it != group.offValues.cend(); ++it)
                templ->setValue(it.key(), it.value());
        }
    }
    if (defaults.value(setting::templateIncludeItems))
        for (Record *item : cloneItems(*document))
            templ->addToSet(relation::items, item);
    resetMisc(*templ, m_session.services().clock.now());
    // Both numbers are emptied, so a template carries no document numbering.
    templ->setValue(attr::dispatchNumber, QString(QLatin1String("")));
    templ->setValue(attr::number, QString(QLatin1String("")));
    // Dates, status, taxes and stored totals always come along, and they are copied after the
    // resets above.
    copy(*document, *templ, kAlwaysCopied);
    m_session.templatesController.rearrange();
    m_view.closeTemplatePopover();
}

void TemplateActions::selectTemplate()
{
    // A document that counts as sent is refused before anything is read or changed.
    if (refuseEditingSentDocument(m_session))
        return;
    const QList<Record *> selected = m_session.templatesController.selectedObjects();
    Record *document = m_session.currentInvoice();
    ObjectContext *context = m_session.context();
    if (selected.isEmpty() || !document || !context)
        return;
    UndoStep step(context);
    const Record &templ = *selected.first();
    // The lines that leave the document belong to nothing any more: they are deleted, not left behind in the store.
    for (Record *item : document->relatedSet(relation::items))
        context->remove(item);
    // The document gets the records that cloneItems makes from the template's items.
    for (Record *item : cloneItems(templ))
        document->addToSet(relation::items, item);
    resetMisc(*document, m_session.services().clock.now());
    // The template's stored totals overwrite the document's for now; calculateInvoice below
    // computes them again from the new items.
    copy(templ, *document, kApplied);
    m_session.invoicesController.rearrange();
    calculateInvoice(m_session, *document);
    m_session.itemsController.rearrange();
    // The save comes after the recomputation, so it stores the new totals.
    m_session.saveContext();
    m_view.closeTemplatePopover();
}

void TemplateActions::cancelTemplatePopover()
{
    m_view.closeTemplatePopover();
}

} // namespace keft
