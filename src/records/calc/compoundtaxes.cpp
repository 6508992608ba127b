#include "records/calc/calculations.h"
#include "records/calc/discount.h"
#include "records/calc/itempass.h"
#include "records/calc/printedtotal.h"
#include "records/settings/userdefaults.h"

namespace keft {

namespace {

// Item rates rounded to 3 decimals. A compounding tax 2 is due on the net plus tax 1, a compounding tax 3 on the
// net plus taxes 1 and 2, with the earlier rates used whether or not those taxes apply to the item.
ThreeTaxes compoundItemTaxes(const Record &item, double net, ItemTotals &totals)
{
    const ItemFields &f = itemFields();
    const double p1 = R3(item.real(f.taxPercent[0]));
    const double p2 = R3(item.real(f.taxPercent[1]));
    const double p3 = R3(item.real(f.taxPercent[2]));
    ThreeTaxes t{};
    if (item.flag(f.isTaxApplied[0]))
        t[0] = R2(p1 * net);
    if (item.flag(f.isTaxApplied[1]))
        t[1] = item.flag(f.isTaxCompound[1]) ? R2(p2 * R2(net + net * p1)) : R2(p2 * net);
    if (item.flag(f.isTaxApplied[2])) {
        if (item.flag(f.isTaxCompound[2])) {
            const double withTax1 = R2(net + net * p1);
            t[2] = R2(p3 * R2(withTax1 + withTax1 * p2));
        } else {
            t[2] = R2(p3 * net);
        }
    }
    for (size_t n = 0; n < 3; ++n)
        if (item.flag(f.isTaxApplied[n])) {
            totals.bases[n] += net;
            totals.taxes[n] += t[n];
        }
    return t;
}

// The shipping's taxes are worked in single precision: each rate times an amount is formed in double precision
// and narrowed to float, the compound bases are float sums. Documents computed before carry exactly these digits.
float taxedSingle(double rate, float amount)
{
    return float(rate * double(amount));
}

void addShippingTaxes(const Record &document, const UserDefaults &defaults, double shipping, ThreeTaxes &taxes)
{
    const InvoiceFields &f = invoiceFields();
    const bool enabled[3] = {document.flag(f.isShippingTaxEnabled[0]), document.flag(f.isShippingTaxEnabled[1]),
                             document.flag(f.isShippingTaxEnabled[2])};
    if (!enabled[0] && !enabled[1] && !enabled[2])
        return;
    const float s = float(shipping);
    const double rate[3] = {document.real(f.taxPercent[0]), document.real(f.taxPercent[1]),
                            document.real(f.taxPercent[2])};
    if (enabled[0])
        taxes[0] += double(taxedSingle(rate[0], s));
    if (enabled[1]) {
        const float base = defaults.value(setting::tax2IsCompound) ? s + taxedSingle(rate[0], s) : s;
        taxes[1] += double(taxedSingle(rate[1], base));
    }
    if (enabled[2]) {
        float base = s;
        if (defaults.value(setting::tax3IsCompound)) {
            const float withTax1 = s + taxedSingle(rate[0], s);
            base = withTax1 + taxedSingle(rate[1], withTax1);
        }
        taxes[2] += double(taxedSingle(rate[2], base));
    }
}

} // namespace

void calculateInvoiceTaxesCompound(Record &document, const UserDefaults &defaults)
{
    const InvoiceFields &f = invoiceFields();
    ItemTotals items = itemPass(document, compoundItemTaxes);
    // The taxable amounts are the items' bases; the shipping is taxed below but never added to them.
    for (size_t n = 0; n < 3; ++n)
        document.setValue(f.taxableAmount[n], items.bases[n]);

    const double shipping = document.flag(f.isShippingEnabled) ? document.real(f.shippingAmount) : 0.0;
    ThreeTaxes &taxes = items.taxes;
    addShippingTaxes(document, defaults, shipping, taxes);

    document.setValue(f.taxExclusiveAmount, 0.0);
    // The discount comes off the gross total, whichever discount mode is set: the document prints it, so it
    // must be taken off too.
    double discount = 0;
    if (document.flag(f.isDiscountEnabled)) {
        discount = discountOnGross(document, (((items.subtotal + taxes[0]) + taxes[1]) + taxes[2]) + shipping);
        document.setValue(f.invoiceDiscountSum, discount);
    }
    document.setValue(f.amount, printedTotal(document, items.subtotal, discount, taxes));
    document.setValue(f.subAmount, items.subtotal);
    for (size_t n = 0; n < 3; ++n)
        document.setValue(f.taxAmount[n], taxes[n]);
}

} // namespace keft
