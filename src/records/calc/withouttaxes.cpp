#include "records/calc/calculations.h"
#include "records/calc/discount.h"
#include "records/calc/itempass.h"
#include "records/calc/printedtotal.h"

namespace keft {

void calculateInvoiceWithoutTaxes(Record &document)
{
    const InvoiceFields &f = invoiceFields();
    const ItemTotals items = itemPass(document, [](const Record &, double, ItemTotals &) { return ThreeTaxes{}; });
    const double subtotal = items.subtotal;
    // The discount comes off the items only, never off the shipping.
    const double discount = document.flag(f.isDiscountEnabled) ? discountOnNet(document, subtotal) : 0.0;
    const double total = printedTotal(document, subtotal, discount);
    document.setValue(f.taxExclusiveAmount, total);
    document.setValue(f.amount, total);
    document.setValue(f.subAmount, subtotal);
    document.setValue(f.invoiceDiscountSum, discount);
    // No tax applies any more; the taxes of an earlier taxed run would otherwise still be printed and exported.
    for (size_t n = 0; n < 3; ++n) {
        document.setValue(f.taxAmount[n], 0.0);
        document.setValue(f.taxableAmount[n], 0.0);
    }
}

} // namespace keft
