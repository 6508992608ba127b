/*
 * Maps the attribute names of the Invoice and Item entities to their positions once, on the first
 * call of each accessor, and returns the same tables from then on. Lookup wraps one entity
 * definition, so a single name gives one index and a triple of names gives three in a single call.
 * The calculation and the list pass read these positions instead of looking names up on every
 * access.
 */
#include "records/calc/fields.h"

#include "records/store/schema.h"

namespace keft {

namespace {

struct Lookup
{
    const EntityDef *entity;
    // Whatever attributeIndex returns is stored without a check, so a name the entity lacks gives
    // that method's own answer.
    int operator()(const QString &name) const { return entity->attributeIndex(name); }
    std::array<int, 3> operator()(const std::array<QString, 3> &names) const
    {
        return {entity->attributeIndex(names[0]), entity->attributeIndex(names[1]), entity->attributeIndex(names[2])};
    }
};

} // namespace

const InvoiceFields &invoiceFields()
{
    // The function-local static is built by the lambda exactly once, on the first call, and the
    // language makes that first build thread-safe.
    static const InvoiceFields fields = [] {
        const Lookup at{entityNamed(entity::Invoice)};
        InvoiceFields f{};
        f.kind = at(attr::kind);
        f.status = at(attr::status);
        f.date = at(attr::date);
        f.due = at(attr::due);
        f.paid = at(attr::paid);
        f.isPaid = at(attr::isPaid);
        f.amount = at(attr::amount);
        f.subAmount = at(attr::subAmount);
        f.paidAmount = at(attr::paidAmount);
        f.dueAmount = at(attr::dueAmount);
        f.taxExclusiveAmount = at(attr::taxExclusiveAmount);
        f.invoiceDiscountSum = at(attr::invoiceDiscountSum);
        f.hasInvoiceTaxableAmounts = at(attr::hasInvoiceTaxableAmounts);
        f.isShippingEnabled = at(attr::isShippingEnabled);
        f.shippingAmount = at(attr::shippingAmount);
        f.isDiscountEnabled = at(attr::isDiscountEnabled);
        f.discountKind = at(attr::discountKind);
        f.discountPercent = at(attr::discountPercent);
        f.discountAmount = at(attr::discountAmount);
        f.isShippingTaxEnabled = at(attr::isShippingTaxEnabled);
        f.taxPercent = at(attr::taxPercent);
        f.taxAmount = at(attr::taxAmount);
        f.taxableAmount = at(attr::taxableAmount);
        return f;
    }();
    return fields;
}

const ItemFields &itemFields()
{
    static const ItemFields fields = [] {
        const Lookup at{entityNamed(entity::Item)};
        ItemFields f{};
        f.baseAmount = at(attr::baseAmount);
        f.unitCount = at(attr::unitCount);
        f.subAmount = at(attr::subAmount);
        f.amount = at(attr::amount);
        f.isTaxApplied = at(attr::isTaxApplied);
        // Tax 1 has no compound attribute, so its slot is looked up with an empty name and holds
        // whatever attributeIndex returns for one.
        f.isTaxCompound = at({QString(), attr::isTax2Compound, attr::isTax3Compound});
        f.taxPercent = at(attr::taxPercent);
        f.taxAmount = at(attr::taxAmount);
        return f;
    }();
    return fields;
}

} // namespace keft
