#include "records/calc/fields.h"

#include "records/store/schema.h"

namespace keft {

namespace {

struct Lookup
{
    const EntityDef *entity;
    int operator()(const char *name) const { return entity->attributeIndex(QLatin1String(name)); }
    std::array<int, 3> numbered(const char *prefix, const char *suffix) const
    {
        std::array<int, 3> indexes{};
        for (int n = 0; n < 3; ++n)
            indexes[size_t(n)] = entity->attributeIndex(QLatin1String(prefix) + QString::number(n + 1)
                                                         + QLatin1String(suffix));
        return indexes;
    }
};

} // namespace

const InvoiceFields &invoiceFields()
{
    static const InvoiceFields fields = [] {
        const Lookup at{entityNamed(entity::Invoice)};
        InvoiceFields f{};
        f.kind = at("kind");
        f.status = at("status");
        f.date = at("date");
        f.due = at("due");
        f.paid = at("paid");
        f.isPaid = at("isPaid");
        f.amount = at("amount");
        f.subAmount = at("subAmount");
        f.paidAmount = at("paidAmount");
        f.dueAmount = at("dueAmount");
        f.taxExclusiveAmount = at("taxExclusiveAmount");
        f.invoiceDiscountSum = at("invoiceDiscountSum");
        f.hasInvoiceTaxableAmounts = at("hasInvoiceTaxableAmounts");
        f.isShippingEnabled = at("isShippingEnabled");
        f.shippingAmount = at("shippingAmount");
        f.isDiscountEnabled = at("isDiscountEnabled");
        f.discountKind = at("discountKind");
        f.discountPercent = at("discountPercent");
        f.discountAmount = at("discountAmount");
        f.isShippingTaxEnabled = at.numbered("isShippingTax", "Enabled");
        f.taxPercent = at.numbered("tax", "Percent");
        f.taxAmount = at.numbered("tax", "Amount");
        f.taxableAmount = at.numbered("tax", "TaxableAmount");
        return f;
    }();
    return fields;
}

const ItemFields &itemFields()
{
    static const ItemFields fields = [] {
        const Lookup at{entityNamed(entity::Item)};
        ItemFields f{};
        f.baseAmount = at("baseAmount");
        f.unitCount = at("unitCount");
        f.subAmount = at("subAmount");
        f.amount = at("amount");
        f.isTaxApplied = at.numbered("isTax", "Applied");
        f.isTaxCompound = at.numbered("isTax", "Compound");
        f.taxPercent = at.numbered("tax", "Percent");
        f.taxAmount = at.numbered("tax", "Amount");
        return f;
    }();
    return fields;
}

} // namespace keft
