/*
 * Defines the seven entities of the record model and the lookup data that records rely on. Each
 * make function lists its attributes in groups of one kind through add(), and that order fixes
 * each attribute's index. The EntityDef constructor then gives text attributes consecutive slots
 * in a record's text vector, and every other kind consecutive slots in its number vector. Invoice
 * and Template each pair a to-many items set with a to-one link on Item, and each side names the
 * other as its inverse. allEntities() builds the definitions once and keeps them until exit, and
 * the two lookups search that list.
 */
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
    // Example: attributes Text, Integer, Text, Bool get slots 0, 0, 1, 1, giving two text slots
    // and two number slots. A repeated name maps to its last index, since QHash insert replaces
    // the earlier entry.
    for (size_t i = 0; i < m_attributes.size(); ++i) {
        m_attributeIndex.insert(m_attributes[i].name, int(i));
        m_slots.push_back(m_attributes[i].kind == AttrKind::Text ? m_textSlots++ : m_numberSlots++);
    }
    for (size_t i = 0; i < m_relationships.size(); ++i)
        m_relationshipIndex.insert(m_relationships[i].name, int(i));
    // By default every attribute counts as a list attribute, so a record of an entity that never
    // calls setListAttributes never fires a fault on read.
    m_listAttributes.assign(m_attributes.size(), true);
}

void EntityDef::setListAttributes(const std::vector<QString> &names)
{
    // Replaces the default: only the named attributes count as loaded on a faulted record, and
    // reading any other attribute triggers the full load.
    m_listAttributes.assign(m_attributes.size(), false);
    for (const QString &name : names)
        m_listAttributes[size_t(attributeIndex(name))] = true;
    m_hasListAttributes = true;
}

namespace {

using K = AttrKind;

void add(std::vector<AttributeDef> &to, std::initializer_list<QString> names, AttrKind kind)
{
    // Appends in the order given, so later names get higher indexes and, within their kind, later
    // slots.
    for (const QString &name : names)
        to.push_back({name, kind});
}

// The five general-purpose attributes that most entities carry.
void addMisc(std::vector<AttributeDef> &to, bool withMisc1 = true)
{
    // misc1 is Text, misc2 Integer, misc3 Float, misc4 Bool and misc5 Date. Passing false leaves
    // out misc1.
    if (withMisc1)
        add(to, {attr::misc1}, K::Text);
    add(to, {attr::misc2}, K::Integer);
    add(to, {attr::misc3}, K::Float);
    add(to, {attr::misc4}, K::Bool);
    add(to, {attr::misc5}, K::Date);
}

EntityDef *makeInvoice()
{
    std::vector<AttributeDef> a;
    // Invoice ends with 78 attributes: 32 texts, 6 integers, 6 dates, 11 bools, 17 doubles, one
    // float and the five misc ones. misc1 therefore takes index 73 and text slot 32, leaving 33
    // text slots and 45 number slots. The list marks 17 of these 78 attributes.
    add(a, {attr::uniqueID, attr::number, attr::title, attr::subject, attr::address, attr::clientNumber,
            attr::customerTitle, attr::customerName, attr::customerVATID, attr::emailAddress, attr::currency,
            attr::conditions, attr::footer, attr::notes, attr::dispatchNumber, attr::shippingTitle,
            attr::shippingSubtitle, attr::discountTitle, attr::discountSubtitle, attr::evoiceContact,
            attr::evoiceName, attr::evoiceLegalName, attr::evoiceStreet, attr::evoicePostalCode, attr::evoiceCity,
            attr::evoiceCountryCode, attr::evoiceTaxScheme, attr::evoiceCurrency, attr::invoiceMisc2,
            attr::miscString1, attr::miscString2, attr::miscString3},
        K::Text);
    add(a, {attr::kind, attr::status, attr::tax1Kind, attr::tax2Kind, attr::tax3Kind, attr::discountKind},
        K::Integer);
    add(a, {attr::date, attr::due, attr::sent, attr::dispatched, attr::paid, attr::reminderSentDate}, K::Date);
    add(a, {attr::isPaid, attr::isDispatched, attr::hasInvoiceTaxableAmounts, attr::isShippingEnabled,
            attr::hasShippingSubtitle, attr::isShippingTax1Enabled, attr::isShippingTax2Enabled,
            attr::isShippingTax3Enabled, attr::isDiscountEnabled, attr::hasDiscountSubtitle, attr::isReminderSent},
        K::Bool);
    add(a, {attr::amount, attr::subAmount, attr::paidAmount, attr::dueAmount, attr::tax1Percent,
            attr::tax2Percent, attr::tax3Percent, attr::tax1Amount, attr::tax2Amount, attr::tax3Amount,
            attr::tax1TaxableAmount, attr::tax2TaxableAmount, attr::tax3TaxableAmount, attr::taxExclusiveAmount,
            attr::invoiceDiscountSum, attr::discountAmount, attr::discountPercent},
        K::Double);
    add(a, {attr::shippingAmount}, K::Float);
    addMisc(a);
    // The one relationship, items, is a to-many set of Item whose inverse is the item's invoice
    // link.
    auto *invoice = new EntityDef(entity::Invoice, entity::Invoice, std::move(a),
                                  {{relation::items, entity::Item, true, relation::invoice}});
    // What the document list shows, sorts, filters and counts; 100,000 documents stay light in memory.
    invoice->setListAttributes({attr::uniqueID, attr::number, attr::title, attr::customerName, attr::clientNumber,
                                attr::currency, attr::kind, attr::status, attr::date, attr::due, attr::paid,
                                attr::sent, attr::isPaid, attr::amount, attr::subAmount, attr::paidAmount,
                                attr::dueAmount});
    return invoice;
}

EntityDef *makeItem()
{
    std::vector<AttributeDef> a;
    add(a, {attr::uniqueID, attr::title, attr::subtitle, attr::unit, attr::sku, attr::note, attr::tax1Title,
            attr::tax2Title, attr::tax3Title},
        K::Text);
    add(a, {attr::unitCount, attr::baseAmount, attr::tax1Percent, attr::tax2Percent, attr::tax3Percent}, K::Float);
    add(a, {attr::isTax1Applied, attr::isTax2Applied, attr::isTax3Applied, attr::isTax2Compound,
            attr::isTax3Compound},
        K::Bool);
    add(a, {attr::subAmount, attr::tax1Amount, attr::tax2Amount, attr::tax3Amount, attr::amount}, K::Double);
    addMisc(a);
    // Item holds both to-one links, to an Invoice and to a Template, each the inverse of that
    // owner's items set. Together they fill the two relationship places a record has.
    return new EntityDef(entity::Item, entity::Item, std::move(a),
                         {{relation::invoice, entity::Invoice, false, relation::items},
                          {relation::template_, entity::Template, false, relation::items}});
}

EntityDef *makeRecentItem()
{
    std::vector<AttributeDef> a;
    add(a, {attr::uniqueID, attr::title, attr::subtitle, attr::unit, attr::sku, attr::note}, K::Text);
    add(a, {attr::isTax1Applied, attr::isTax2Applied, attr::isTax3Applied}, K::Bool);
    add(a, {attr::baseAmount}, K::Float);
    add(a, {attr::subAmount}, K::Double);
    addMisc(a);
    // With no relationships, these records use none of the relationship arrays.
    return new EntityDef(entity::RecentItem, entity::RecentItem, std::move(a), {});
}

EntityDef *makeRecentShipping()
{
    std::vector<AttributeDef> a;
    add(a, {attr::uniqueID, attr::title, attr::subtitle, attr::note, attr::notes}, K::Text);
    add(a, {attr::hasSubtitle, attr::isTax1Enabled, attr::isTax2Enabled, attr::isTax3Enabled}, K::Bool);
    add(a, {attr::amount}, K::Float);
    addMisc(a);
    return new EntityDef(entity::RecentShipping, entity::RecentShipping, std::move(a), {});
}

EntityDef *makeAddress()
{
    std::vector<AttributeDef> a;
    add(a, {attr::uniqueID, attr::address, attr::emailAddress, attr::clientNumber, attr::customerVATID,
            attr::customerTitle, attr::customerName, attr::evoiceContact, attr::evoiceName, attr::evoiceLegalName,
            attr::evoiceStreet, attr::evoicePostalCode, attr::evoiceCity, attr::evoiceCountryCode,
            attr::evoiceTaxScheme, attr::evoiceCurrency, attr::street, attr::streetNumber, attr::zip, attr::city,
            attr::country, attr::phone, attr::ibanNumber, attr::customerEmail, attr::customerFirstName,
            attr::customerLastName, attr::customerSurName, attr::customerReference, attr::customerReferenceCode},
        K::Text);
    add(a, {attr::date}, K::Date);
    addMisc(a);
    return new EntityDef(entity::Address, entity::Address, std::move(a), {});
}

EntityDef *makeTemplate()
{
    std::vector<AttributeDef> a;
    add(a, {attr::uniqueID, attr::notes, attr::address, attr::clientNumber, attr::customerTitle,
            attr::customerName, attr::customerVATID, attr::title, attr::subject, attr::shippingTitle,
            attr::shippingSubtitle, attr::discountTitle, attr::discountSubtitle, attr::conditions, attr::footer,
            attr::dispatchNumber, attr::number, attr::currency, attr::miscString1, attr::miscString2,
            attr::miscString3},
        K::Text);
    add(a, {attr::kind, attr::status, attr::tax1Kind, attr::tax2Kind, attr::tax3Kind, attr::discountKind},
        K::Integer);
    add(a, {attr::due, attr::date, attr::paid, attr::sent, attr::dispatched}, K::Date);
    add(a, {attr::isShippingEnabled, attr::hasShippingSubtitle, attr::isShippingTax1Enabled,
            attr::isShippingTax2Enabled, attr::isShippingTax3Enabled, attr::isDiscountEnabled,
            attr::hasDiscountSubtitle, attr::isDispatched},
        K::Bool);
    add(a, {attr::amount, attr::subAmount, attr::paidAmount, attr::dueAmount, attr::tax1Amount, attr::tax2Amount,
            attr::tax3Amount, attr::tax1Percent, attr::tax2Percent, attr::tax3Percent, attr::discountAmount,
            attr::discountPercent},
        K::Double);
    add(a, {attr::shippingAmount}, K::Float);
    addMisc(a);
    // The class name differs from the entity name, so entityForClassName finds Template under that
    // class name. Template sets no list attributes, so its records never fault on a read.
    return new EntityDef(entity::Template, QStringLiteral("NSManagedObject"), std::move(a),
                         {{relation::items, entity::Item, true, relation::template_}});
}

EntityDef *makeDesign()
{
    std::vector<AttributeDef> a;
    add(a, {attr::uniqueID, attr::title, attr::invoice, attr::item, attr::css}, K::Text);
    add(a, {attr::isDefault}, K::Bool);
    // Design carries neither the misc attributes nor any relationship.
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
    // Built once, on the first call, in the order Invoice, Template, Item, RecentItem,
    // RecentShipping, Address, Design. C++ initialises function-local statics once even when
    // several threads call.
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
    // A linear search over the seven entities: the first match wins, and an unknown name gives
    // null.
    for (const EntityDef *e : allEntities())
        if (e->name() == name)
            return e;
    return nullptr;
}

const EntityDef *entityForClassName(const QString &className)
{
    // Same search by class name. Only Template has a class name that differs from its entity name.
    for (const EntityDef *e : allEntities())
        if (e->className() == className)
            return e;
    return nullptr;
}

} // namespace keft
