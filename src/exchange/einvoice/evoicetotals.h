#pragma once

#include "exchange/einvoice/decimal.h"

#include <QString>

#include <vector>

namespace keft {

// A VAT category of EN 16931: "S" (standard rate) with its percent, or "Z" (zero rated) at 0 %.
struct TaxCategory
{
    QString code;
    Decimal percent; // 19 for 19 %
    // The document's tax (1 to 3) the rate belongs to; it orders the breakdown, and two taxes at the same rate
    // are one category.
    int taxNumber = 0;

    bool isZeroRated() const { return code == QLatin1String("Z"); }
    bool operator==(const TaxCategory &other) const { return code == other.code && percent == other.percent; }
};

struct TotalsLine
{
    Decimal net; // the line's net amount, in cents
    TaxCategory category;
};

// One VAT breakdown: the category's lines less its share of the discount, and the tax on that.
struct TaxBreakdown
{
    TaxCategory category;
    Decimal lineTotal;
    Decimal allowance;
    Decimal taxable;
    Decimal tax;
};

struct EvoiceTotals
{
    std::vector<TaxBreakdown> breakdown; // standard rates in the order of the document's taxes, then zero rated
    Decimal lineExtension;               // Σ line net amounts
    Decimal allowanceTotal;              // the discount
    Decimal taxExclusive;                // lines − discount
    Decimal taxTotal;                    // Σ breakdown taxes
    Decimal taxInclusive;                // tax exclusive + tax total
    Decimal rounding;                    // payable − tax inclusive
    Decimal payable;                     // the document's printed total
};

// The totals of EN 16931 over the lines: each category's taxable amount is its lines less its share of the
// `discount` (shared out in proportion to the categories' line totals, to the cent), its tax that amount times
// the rate, rounded to cents (halves away from zero); the totals follow from those. `printedTotal` is what the
// document asks to be paid; where the document rounded its taxes differently, the cents between the two are
// the rounding amount.
EvoiceTotals computeEvoiceTotals(const std::vector<TotalsLine> &lines, Decimal discount, Decimal printedTotal);

} // namespace keft
