#include "exchange/einvoice/evoicetotals.h"

#include <algorithm>
#include <cstdlib>

namespace keft {

namespace {

const Decimal Hundred = Decimal::fromInteger(100);

bool listedBefore(const TaxBreakdown &a, const TaxBreakdown &b)
{
    const bool aZero = a.category.isZeroRated();
    const bool bZero = b.category.isZeroRated();
    if (aZero != bZero)
        return bZero;
    return a.category.taxNumber < b.category.taxNumber;
}

std::vector<TaxBreakdown> groupedByCategory(const std::vector<TotalsLine> &lines)
{
    std::vector<TaxBreakdown> breakdown;
    for (const TotalsLine &line : lines) {
        auto group = std::find_if(breakdown.begin(), breakdown.end(),
                                  [&](const TaxBreakdown &b) { return b.category == line.category; });
        if (group == breakdown.end())
            group = breakdown.insert(breakdown.end(), TaxBreakdown{line.category, {}, {}, {}, {}});
        group->category.taxNumber = std::min(group->category.taxNumber, line.category.taxNumber);
        group->lineTotal += line.net;
    }
    std::stable_sort(breakdown.begin(), breakdown.end(), listedBefore);
    return breakdown;
}

// Each category bears the discount in proportion to its lines, so a percentage reduces every category by that
// percentage; the cents that rounding leaves over go to the largest category.
void shareOut(Decimal discount, Decimal lineExtension, std::vector<TaxBreakdown> &breakdown)
{
    if (breakdown.empty())
        return;
    auto largest = std::max_element(breakdown.begin(), breakdown.end(), [](const auto &a, const auto &b) {
        return std::abs(a.lineTotal.units()) < std::abs(b.lineTotal.units());
    });
    Decimal rest = discount;
    for (auto it = breakdown.begin(); it != breakdown.end(); ++it) {
        if (it == largest)
            continue;
        it->allowance = discount.scaled(it->lineTotal, lineExtension).rounded(2);
        rest -= it->allowance;
    }
    largest->allowance = rest;
}

} // namespace

EvoiceTotals computeEvoiceTotals(const std::vector<TotalsLine> &lines, Decimal discount, Decimal printedTotal)
{
    EvoiceTotals totals;
    totals.breakdown = groupedByCategory(lines);
    for (const TaxBreakdown &b : totals.breakdown)
        totals.lineExtension += b.lineTotal;
    totals.allowanceTotal = discount;
    shareOut(discount, totals.lineExtension, totals.breakdown);

    for (TaxBreakdown &b : totals.breakdown) {
        b.taxable = b.lineTotal - b.allowance;
        b.tax = b.taxable.scaled(b.category.percent, Hundred).rounded(2);
        totals.taxTotal += b.tax;
    }
    totals.taxExclusive = totals.lineExtension - totals.allowanceTotal;
    totals.taxInclusive = totals.taxExclusive + totals.taxTotal;
    totals.payable = printedTotal;
    totals.rounding = totals.payable - totals.taxInclusive;
    return totals;
}

} // namespace keft
