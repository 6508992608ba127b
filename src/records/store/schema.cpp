#include "records/store/schema.h"

#include <memory>

namespace keft {

EntityDef::EntityDef(QString name, QString className, std::vector<AttributeDef> attributes,
                     std::vector<RelationshipDef> relationships)
    : m_name(std::move(name))
    , m_className(std::move(className))
    , m_attributes(std::move(attributes))
    , m_relationships(std::move(relationships))
{
    for (size_t i = 0; i < m_attributes.size(); ++i) {
        m_attributeIndex.insert(m_attributes[i].name, int(i));
        m_slots.push_back(m_attributes[i].kind == AttrKind::Text ? m_textSlots++ : m_numberSlots++);
    }
    for (size_t i = 0; i < m_relationships.size(); ++i)
        m_relationshipIndex.insert(m_relationships[i].name, int(i));
    m_listAttributes.assign(m_attributes.size(), true);
}

void EntityDef::setListAttributes(const std::vector<QString> &names)
{
    m_listAttributes.assign(m_attributes.size(), false);
    for (const QString &name : names)
        m_listAttributes[size_t(attributeIndex(name))] = true;
    m_hasListAttributes = true;
}

namespace {

using K = AttrKind;

void add(std::vector<AttributeDef> &to, std::initializer_list<const char *> names, AttrKind kind)
{
    for (const char *name : names)
        to.push_back({QString::fromLatin1(name), kind});
}

// The five general-purpose attributes that most entities carry.
void addMisc(std::vector<AttributeDef> &to, bool withMisc1 = true)
{
    if (withMisc1)
        add(to, {"misc1"}, K::Text);
    add(to, {"misc2"}, K::Integer);
    add(to, {"misc3"}, K::Float);
    add(to, {"misc4"}, K::Bool);
    add(to, {"misc5"}, K::Date);
}

EntityDef *makeInvoice()
{
    std::vector<AttributeDef> a;
    add(a, {"uniqueID", "number", "title", "subject", "address", "clientNumber", "customerTitle", "customerName",
            "customerVATID", "emailAddress", "currency", "conditions", "footer", "notes", "dispatchNumber",
            "shippingTitle", "shippingSubtitle", "discountTitle", "discountSubtitle", "evoiceContact", "evoiceName",
            "evoiceLegalName", "evoiceStreet", "evoicePostalCode", "evoiceCity", "evoiceCountryCode",
            "evoiceTaxScheme", "evoiceCurrency", "invoiceMisc2", "miscString1", "miscString2", "miscString3"},
        K::Text);
    add(a, {"kind", "status", "tax1Kind", "tax2Kind", "tax3Kind", "discountKind"}, K::Integer);
    add(a, {"date", "due", "sent", "dispatched", "paid", "reminderSentDate"}, K::Date);
    add(a, {"isPaid", "isDispatched", "hasInvoiceTaxableAmounts", "isShippingEnabled", "hasShippingSubtitle",
            "isShippingTax1Enabled", "isShippingTax2Enabled", "isShippingTax3Enabled", "isDiscountEnabled",
            "hasDiscountSubtitle", "isReminderSent"},
        K::Bool);
    add(a, {"amount", "subAmount", "paidAmount", "dueAmount", "tax1Percent", "tax2Percent", "tax3Percent",
            "tax1Amount", "tax2Amount", "tax3Amount", "tax1TaxableAmount", "tax2TaxableAmount", "tax3TaxableAmount",
            "taxExclusiveAmount", "invoiceDiscountSum", "discountAmount", "discountPercent"},
        K::Double);
    add(a, {"shippingAmount"}, K::Float);
    addMisc(a);
    auto *invoice = new EntityDef(entity::Invoice, entity::Invoice, std::move(a),
                                  {{QStringLiteral("items"), entity::Item, true, QStringLiteral("invoice")}});
    // What the document list shows, sorts, filters and counts; 100,000 documents stay light in memory.
    invoice->setListAttributes({QStringLiteral("uniqueID"), QStringLiteral("number"), QStringLiteral("title"),
                                QStringLiteral("customerName"), QStringLiteral("clientNumber"), QStringLiteral("currency"),
                                QStringLiteral("kind"), QStringLiteral("status"), QStringLiteral("date"),
                                QStringLiteral("due"), QStringLiteral("paid"), QStringLiteral("sent"),
                                QStringLiteral("isPaid"), QStringLiteral("amount"), QStringLiteral("subAmount"),
                                QStringLiteral("paidAmount"), QStringLiteral("dueAmount")});
    return invoice;
}

EntityDef *makeItem()
{
    std::vector<AttributeDef> a;
    add(a, {"uniqueID", "title", "subtitle", "unit", "sku", "note", "tax1Title", "tax2Title", "tax3Title"}, K::Text);
    add(a, {"unitCount", "baseAmount", "tax1Percent", "tax2Percent", "tax3Percent"}, K::Float);
    add(a, {"isTax1Applied", "isTax2Applied", "isTax3Applied", "isTax2Compound", "isTax3Compound"}, K::Bool);
    add(a, {"subAmount", "tax1Amount", "tax2Amount", "tax3Amount", "amount"}, K::Double);
    addMisc(a);
    return new EntityDef(entity::Item, entity::Item, std::move(a),
                         {{QStringLiteral("invoice"), entity::Invoice, false, QStringLiteral("items")},
                          {QStringLiteral("template"), entity::Template, false, QStringLiteral("items")}});
}

EntityDef *makeRecentItem()
{
    std::vector<AttributeDef> a;
    add(a, {"uniqueID", "title", "subtitle", "unit", "sku", "note"}, K::Text);
    add(a, {"isTax1Applied", "isTax2Applied", "isTax3Applied"}, K::Bool);
    add(a, {"baseAmount"}, K::Float);
    add(a, {"subAmount"}, K::Double);
    addMisc(a);
    return new EntityDef(entity::RecentItem, entity::RecentItem, std::move(a), {});
}

EntityDef *makeRecentShipping()
{
    std::vector<AttributeDef> a;
    add(a, {"uniqueID", "title", "subtitle", "note", "notes"}, K::Text);
    add(a, {"hasSubtitle", "isTax1Enabled", "isTax2Enabled", "isTax3Enabled"}, K::Bool);
    add(a, {"amount"}, K::Float);
    addMisc(a);
    return new EntityDef(entity::RecentShipping, entity::RecentShipping, std::move(a), {});
}

EntityDef *makeAddress()
{
    std::vector<AttributeDef> a;
    add(a, {"uniqueID", "address", "emailAddress", "clientNumber", "customerVATID", "customerTitle", "customerName",
            "evoiceContact", "evoiceName", "evoiceLegalName", "evoiceStreet", "evoicePostalCode", "evoiceCity",
            "evoiceCountryCode", "evoiceTaxScheme", "evoiceCurrency", "street", "streetNumber", "zip", "city",
            "country", "phone", "ibanNumber", "customerEmail", "customerFirstName", "customerLastName",
            "customerSurName", "customerReference", "customerReferenceCode"},
        K::Text);
    add(a, {"date"}, K::Date);
    addMisc(a);
    return new EntityDef(entity::Address, entity::Address, std::move(a), {});
}

EntityDef *makeTemplate()
{
    std::vector<AttributeDef> a;
    add(a, {"uniqueID", "notes", "address", "clientNumber", "customerTitle", "customerName", "customerVATID", "title",
            "subject", "shippingTitle", "shippingSubtitle", "discountTitle", "discountSubtitle", "conditions",
            "footer", "dispatchNumber", "number", "currency", "miscString1", "miscString2", "miscString3"},
        K::Text);
    add(a, {"kind", "status", "tax1Kind", "tax2Kind", "tax3Kind", "discountKind"}, K::Integer);
    add(a, {"due", "date", "paid", "sent", "dispatched"}, K::Date);
    add(a, {"isShippingEnabled", "hasShippingSubtitle", "isShippingTax1Enabled", "isShippingTax2Enabled",
            "isShippingTax3Enabled", "isDiscountEnabled", "hasDiscountSubtitle", "isDispatched"},
        K::Bool);
    add(a, {"amount", "subAmount", "paidAmount", "dueAmount", "tax1Amount", "tax2Amount", "tax3Amount",
            "tax1Percent", "tax2Percent", "tax3Percent", "discountAmount", "discountPercent"},
        K::Double);
    add(a, {"shippingAmount"}, K::Float);
    addMisc(a);
    return new EntityDef(entity::Template, QStringLiteral("NSManagedObject"), std::move(a),
                         {{QStringLiteral("items"), entity::Item, true, QStringLiteral("template")}});
}

EntityDef *makeDesign()
{
    std::vector<AttributeDef> a;
    add(a, {"uniqueID", "title", "invoice", "item", "css"}, K::Text);
    add(a, {"isDefault"}, K::Bool);
    return new EntityDef(entity::Design, entity::Design, std::move(a), {});
}

} // namespace

const std::vector<const EntityDef *> &allEntities()
{
    // Owned here and released at exit, so leak checkers see them go.
    static const std::unique_ptr<const EntityDef> owned[] = {
        std::unique_ptr<const EntityDef>(makeInvoice()),    std::unique_ptr<const EntityDef>(makeTemplate()),
        std::unique_ptr<const EntityDef>(makeItem()),       std::unique_ptr<const EntityDef>(makeRecentItem()),
        std::unique_ptr<const EntityDef>(makeRecentShipping()), std::unique_ptr<const EntityDef>(makeAddress()),
        std::unique_ptr<const EntityDef>(makeDesign())};
    static const std::vector<const EntityDef *> entities = [] {
        std::vector<const EntityDef *> list;
        for (const auto &entity : owned)
            list.push_back(entity.get());
        return list;
    }();
    return entities;
}

const EntityDef *entityNamed(const QString &name)
{
    for (const EntityDef *e : allEntities())
        if (e->name() == name)
            return e;
    return nullptr;
}

const EntityDef *entityForClassName(const QString &className)
{
    for (const EntityDef *e : allEntities())
        if (e->className() == className)
            return e;
    return nullptr;
}

} // namespace keft
