/*
 * Computes a document whose taxes do not compound. itemPass writes each item's net and its taxes
 * at rates rounded to 4 decimals, adding to the bases and recording one TaxedNet per item. Enabled
 * shipping adds its own line and joins the bases of its enabled taxes. The setting beforeTaxesBool
 * decides whether the discount reduces those bases before the taxes are taken or comes off the
 * gross afterwards, and printedTotal gives the total in both cases.
 */
#include "records/calc/calculations.h"
#include "records/calc/discount.h"
#include "records/calc/itempass.h"
#include "records/calc/printedtotal.h"
#include "records/services/log.h"
#include "records/settings/userdefaults.h"

namespace keft {

namespace {

// Item rates rounded to 4 decimals; a tax not applied is 0 on the item. The line is kept for the discount.
ThreeTaxes standardItemTaxes(const Record &item, double net, ItemTotals &totals, std::vector<TaxedNet> &lines)
{
    const ItemFields &f = itemFields();
    ThreeTaxes t{};
    TaxedNet line{net, {}};
    for (size_t n = 0; n < 3; ++n)
        if (item.flag(f.isTaxApplied[n])) {
            totals.bases[n] += net;
            line.taxes[n] = true;
            // Example: a rate of 0.0825 on a net of 19.99 gives 1.649175, which rounds to 1.65.
            t[n] = R2(R4(item.real(f.taxPercent[n])) * net);
        }
    lines.push_back(line);
    return t;
}

} // namespace

void calculateInvoiceTaxesStandard(Record &document, const UserDefaults &defaults, Log &log)
{
    const InvoiceFields &f = invoiceFields();
    log.line(QStringLiteral("calculateInvoiceTaxesStandard"));
    const bool discountBeforeTaxes = defaults.value(setting::beforeTaxesBool);
    log.line(discountBeforeTaxes ? QStringLiteral("discountBefore") : QStringLiteral("calculateTaxesStandardAfter"));

    std::vector<TaxedNet> lines;
    // The lambda appends to lines by reference, so the lines follow the item order of the pass.
    ItemTotals items = itemPass(document, [&lines](const Record &item, double net, ItemTotals &totals) {
        return standardItemTaxes(item, net, totals, lines);
    });
    ThreeTaxes &bases = items.bases;
    document.setValue(f.subAmount, items.subtotal);

    double net = items.subtotal;
    if (document.flag(f.isShippingEnabled)) {
        // The shipping is rounded to cents for the bases and the net, but printedTotal reads the
        // stored amount again.
        const double shipping = R2(document.real(f.shippingAmount));
        TaxedNet line{shipping, {}};
        for (size_t n = 0; n < 3; ++n)
            if (document.flag(f.isShippingTaxEnabled[n])) {
                bases[n] += shipping;
                line.taxes[n] = true;
            }
        lines.push_back(line);
        // The net includes the shipping, so both the before-taxes discount and the after-taxes
        // gross cover it.
        net = items.subtotal + shipping;
    }

    const bool discountEnabled = document.flag(f.isDiscountEnabled);
    double discount = 0;
    if (discountEnabled && discountBeforeTaxes) {
        log.line(QStringLiteral("isDiscountEnabled"));
        discount = discountOnNet(document, net);
        takeDiscountOffBases(document, lines, discount, bases);
        document.setValue(f.invoiceDiscountSum, discount);
    }

    ThreeTaxes taxes{};
    for (size_t n = 0; n < 3; ++n) {
        // The document taxes come from the bases at the document's rates, not from the item taxes,
        // and stay unrounded until printedTotal. A base of 0 or less gives no tax; a base of 200
        // at 0.05 gives 10.
        taxes[n] = bases[n] > 0 ? bases[n] * R4(document.real(f.taxPercent[n])) : 0.0;
        document.setValue(f.taxableAmount[n], bases[n]);
        document.setValue(f.taxAmount[n], taxes[n]);
    }

    if (discountBeforeTaxes) {
        // The total without taxes, since the tax array defaults to zeros.
        document.setValue(f.taxExclusiveAmount, printedTotal(document, items.subtotal, discount));
        document.setValue(f.amount, printedTotal(document, items.subtotal, discount, taxes));
        return;
    }
    // The after-taxes path has no tax-exclusive figure, so it is set to 0.
    document.setValue(f.taxExclusiveAmount, 0.0);
    if (discountEnabled) {
        log.line(QStringLiteral("afterTaxesDiscount"));
        // This discount is not taken off the bases, so the taxes above stay due on the
        // undiscounted amounts.
        discount = discountOnGross(document, ((net + taxes[0]) + taxes[1]) + taxes[2]);
        document.setValue(f.invoiceDiscountSum, discount);
    }
    document.setValue(f.amount, printedTotal(document, items.subtotal, discount, taxes));
}

} // namespace keft
