#pragma once

#include <array>

namespace keft {

// Positions of the attributes that the calculation and the counts pass touch, looked up once: both run over
// every item or every listed document, where a lookup by name per access would dominate.
struct InvoiceFields
{
    int kind, status, date, due, paid, isPaid;
    int amount, subAmount, paidAmount, dueAmount, taxExclusiveAmount, invoiceDiscountSum, hasInvoiceTaxableAmounts;
    int isShippingEnabled, shippingAmount;
    int isDiscountEnabled, discountKind, discountPercent, discountAmount;
    std::array<int, 3> isShippingTaxEnabled, taxPercent, taxAmount, taxableAmount;
};

struct ItemFields
{
    int baseAmount, unitCount, subAmount, amount;
    // isTaxCompound[0] is -1: tax 1 never compounds.
    std::array<int, 3> isTaxApplied, isTaxCompound, taxPercent, taxAmount;
};

const InvoiceFields &invoiceFields();
const ItemFields &itemFields();

} // namespace keft
