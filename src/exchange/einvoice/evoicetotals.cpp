/*
 * Computes the EN 16931 totals of an e-invoice from its line nets. Lines are grouped into one
 * breakdown per tax category, the discount is shared out over those groups, and each group then
 * gets its taxable amount, the tax computed on it and the tax the document prints.
 * groupedByCategory builds the groups through breakdownOf. sharePercentage or shareFixed fills
 * allowance through shareRounded, and listedBefore orders the result. Groups are changed in place,
 * so the discount must be shared before taxable is derived from it.
 */
#include "exchange/einvoice/evoicetotals.h"

#include <algorithm>

namespace keft {

namespace {

const Decimal Hundred = Decimal::fromInteger(100);
// Its taxNumber of 4 is above those of taxes 1 to 3, so when breakdownOf merges it into an
// existing zero-rated group, the minimum keeps that group's number.
const TaxCategory ZeroRated{QStringLiteral("Z"), Decimal(), 4};

// Zero-rated groups go last; among the rest, the lower taxNumber comes first. Under stable_sort,
// equal keys keep the order in which they were grouped.
bool listedBefore(const TaxBreakdown &a, const TaxBreakdown &b)
{
    const bool aZero = a.category.isZeroRated();
    const bool bZero = b.category.isZeroRated();
    if (aZero != bZero)
        return bZero;
    return a.category.taxNumber < b.category.taxNumber;
}

// Categories equal by code and percent share one group even when they come from different taxes,
// and the group keeps the lower number: taxes 3 and 2 at 19 % become one group numbered 2.
TaxBreakdown &breakdownOf(const TaxCategory &category, std::vector<TaxBreakdown> &breakdown)
{
    auto group = std::find_if(breakdown.begin(), breakdown.end(),
                              [&](const TaxBreakdown &b) { return b.category == category; });
    if (group == breakdown.end())
        group = breakdown.insert(breakdown.end(), TaxBreakdown{category, 0, {}, {}, {}, {}, {}, {}});
    group->category.taxNumber = std::min(group->category.taxNumber, category.taxNumber);
    return *group;
}

std::vector<TaxBreakdown> groupedByCategory(const std::vector<TotalsLine> &lines)
{
    std::vector<TaxBreakdown> breakdown;
    for (const TotalsLine &line : lines) {
        TaxBreakdown &group = breakdownOf(line.category, breakdown);
        ++group.lineCount;
        group.lineTotal += line.net;
        // Only positive nets go into positiveLines, the base over which a fixed discount is
        // shared.
        if (line.net > Decimal())
            group.positiveLines += line.net;
    }
    return breakdown;
}

// Each category's share rounded to cents; the cents that rounding leaves over go to the category with the largest
// `weight`, so the shares add up to `total`.
template <typename Share, typename Weight>
void shareRounded(Decimal total, std::vector<TaxBreakdown> &breakdown, Share share, Weight weight)
{
    // The group of largest weight takes the remainder, so it absorbs all rounding: 10.00 over
    // three equal groups gives 3.33, 3.33 and 3.34, the last going to the first group max_element
    // finds. The breakdown must not be empty; both callers ensure that.
    auto largest = std::max_element(breakdown.begin(), breakdown.end(),
                                    [&](const auto &a, const auto &b) { return weight(a) < weight(b); });
    Decimal rest = total;
    for (auto it = breakdown.begin(); it != breakdown.end(); ++it) {
        if (it == largest)
            continue;
        it->allowance = share(*it).rounded(2);
        rest -= it->allowance;
    }
    largest->allowance = rest;
}

void sharePercentage(const TotalsDiscount &discount, std::vector<TaxBreakdown> &breakdown)
{
    shareRounded(
        discount.amount, breakdown, [&](const TaxBreakdown &b) { return b.lineTotal * discount.rate; },
        [](const TaxBreakdown &b) { return (b.lineTotal.isNegative() ? -b.lineTotal : b.lineTotal).units(); });
}

void shareFixed(const TotalsDiscount &discount, std::vector<TaxBreakdown> &breakdown)
{
    Decimal positive;
    for (const TaxBreakdown &b : breakdown)
        positive += b.positiveLines;
    // The borne part is capped at the positive lines: a 50.00 discount over positive lines of
    // 30.00 bears 30.00 and leaves 20.00 unborne.
    const Decimal borne = positive > Decimal() ? std::min(discount.amount, positive) : Decimal();
    if (!borne.isZero())
        shareRounded(
            borne, breakdown, [&](const TaxBreakdown &b) { return borne.scaled(b.positiveLines, positive); },
            [](const TaxBreakdown &b) { return b.positiveLines; });
    Decimal unborne = discount.amount - borne;
    // Negative lines can leave a taxed category's lineTotal below its share. With positive lines
    // of 40, credits of −30 and a share of 25, the allowance is capped at 10 and 15 joins unborne.
    for (TaxBreakdown &b : breakdown) {
        const Decimal limit = std::max(b.lineTotal, Decimal());
        if (!b.category.isZeroRated() && b.allowance > limit) {
            unborne += b.allowance - limit;
            b.allowance = limit;
        }
    }
    // The rest falls on the zero-rated group, which is created when the lines had none.
    if (!unborne.isZero())
        breakdownOf(ZeroRated, breakdown).allowance += unborne;
}

} // namespace

EvoiceTotals computeEvoiceTotals(const std::vector<TotalsLine> &lines, const TotalsDiscount &discount,
                                 const std::vector<PrintedTax> &printedTaxes, Decimal printedTotal)
{
    EvoiceTotals totals;
    totals.lineCount = int(lines.size());
    totals.breakdown = groupedByCategory(lines);
    for (const TaxBreakdown &b : totals.breakdown)
        totals.lineExtension += b.lineTotal;
    // allowanceTotal is the whole discount, however the groups shared it.
    totals.allowanceTotal = discount.amount;
    // A percentage reduces every category even where the lines add up to 0 and the discount with them.
    if (discount.isPercentage && !discount.rate.isZero() && !totals.breakdown.empty())
        sharePercentage(discount, totals.breakdown);
    else if (!discount.isPercentage && !discount.amount.isZero())
        shareFixed(discount, totals.breakdown);
    std::stable_sort(totals.breakdown.begin(), totals.breakdown.end(), listedBefore);

    for (TaxBreakdown &b : totals.breakdown) {
        b.taxable = b.lineTotal - b.allowance;
        // The computed tax is taxable × percent / 100 rounded to cents; it stands beside the
        // printed tax and does not replace it.
        b.taxOnTaxable = b.taxable.scaled(b.category.percent, Hundred).rounded(2);
        // Zero-rated groups keep a tax of 0. A taxed group adds every printed tax of its category,
        // so two taxes at one rate both count.
        if (!b.category.isZeroRated())
            for (const PrintedTax &printed : printedTaxes)
                if (printed.category == b.category)
                    b.tax += printed.amount;
        totals.taxTotal += b.tax;
    }
    totals.taxExclusive = totals.lineExtension - totals.allowanceTotal;
    totals.taxInclusive = totals.taxExclusive + totals.taxTotal;
    totals.payable = printedTotal;
    // The rounding amount is what the printed total differs by: a printed 100.00 against 99.99
    // gives 0.01.
    totals.rounding = totals.payable - totals.taxInclusive;
    return totals;
}

} // namespace keft
