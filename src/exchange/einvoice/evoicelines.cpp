/*
 * Turns an EvoiceSnapshot into e-invoice lines and then into totals. Each item becomes a line with
 * its quantity and price rounded to three places and its amount taken as printed, and an enabled
 * shipping charge becomes one more line. Each line's tax flags map to a tax category. evoiceTotals
 * feeds the amounts of the lines it is given, the discount and the printed taxes and total into
 * computeEvoiceTotals, so its lines must come from evoiceLines on the same snapshot.
 */
#include "exchange/einvoice/evoicelines.h"

namespace keft {

namespace {

const Decimal Hundred = Decimal::fromInteger(100);

// A negative price is refused by the standard; the same line with a negative quantity is the refund it means.
EvoiceLine line(QString name, Decimal quantity, Decimal price, Decimal net, TaxCategory category)
{
    // Example: quantity 2 at price -5.000 becomes quantity -2 at price 5.000. The net keeps its
    // sign, so quantity × price still equals it.
    if (price.isNegative()) {
        price = -price;
        quantity = -quantity;
    }
    return {std::move(name), quantity, price, net, std::move(category)};
}

} // namespace

TaxCategory evoiceTaxCategory(const TaxFlags &applied, const std::array<double, 3> &documentRates)
{
    // Only the first applied tax is read. When its rate is zero the loop breaks and yields "Z",
    // without trying a later flag. Example: a rate of 0.19 gives 0.1900 × 100 = 19, so the result
    // is {"S", 19, 1}, with the tax number counted from 1.
    for (size_t tax = 0; tax < applied.size(); ++tax) {
        if (!applied[tax])
            continue;
        // The calculation rounds rates to four places of the fraction, so a percent has at most two.
        const Decimal percent = Decimal::fromDouble(documentRates[tax], 4) * Hundred;
        if (!percent.isZero())
            return {QStringLiteral("S"), percent, int(tax) + 1};
        break;
    }
    return {QStringLiteral("Z"), Decimal()};
}

std::vector<EvoiceLine> evoiceLines(const EvoiceSnapshot &snapshot)
{
    std::vector<EvoiceLine> lines;
    for (const EvoiceItem &item : snapshot.items)
        lines.push_back(line(item.title, Decimal::fromDouble(item.unitCount, 3),
                             Decimal::fromDouble(item.baseAmount, 3), Decimal::asPrinted(item.subAmount),
                             evoiceTaxCategory(item.taxApplied, snapshot.taxPercent)));
    if (snapshot.isShippingEnabled) {
        const Decimal amount = Decimal::asPrinted(snapshot.shippingAmount);
        EvoiceLine shipping = line(snapshot.shippingTitle, Decimal::fromInteger(1), amount, amount,
                                   evoiceTaxCategory(snapshot.shippingTaxEnabled, snapshot.taxPercent));
        // The shipping charge is always one unit, so it is written "1" rather than "1.00".
        shipping.quantityMinPlaces = 0;
        lines.push_back(std::move(shipping));
    }
    return lines;
}

EvoiceTotals evoiceTotals(const EvoiceSnapshot &snapshot, const std::vector<EvoiceLine> &lines)
{
    std::vector<TotalsLine> totalsLines;
    for (const EvoiceLine &line : lines)
        totalsLines.push_back({line.net, line.category});
    TotalsDiscount discount;
    if (snapshot.isDiscountEnabled) {
        discount.amount = Decimal::asPrinted(snapshot.invoiceDiscountSum);
        discount.isPercentage = snapshot.isDiscountPercentage;
        // Rounded to four places of the fraction, as the calculation takes it.
        discount.rate = Decimal::fromDouble(snapshot.discountPercent, 4);
    }
    std::vector<PrintedTax> printedTaxes;
    // There is one printed tax per tax slot, each categorised as if only that tax applied. A slot
    // whose rate is 0 is therefore listed as "Z".
    for (size_t tax = 0; tax < snapshot.taxAmount.size(); ++tax) {
        TaxFlags only{};
        only[tax] = true;
        printedTaxes.push_back({evoiceTaxCategory(only, snapshot.taxPercent), Decimal::asPrinted(snapshot.taxAmount[tax])});
    }
    return computeEvoiceTotals(totalsLines, discount, printedTaxes, Decimal::asPrinted(snapshot.amount));
}

} // namespace keft
