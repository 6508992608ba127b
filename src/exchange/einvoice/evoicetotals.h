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

// The document's discount before taxes: a percentage (`rate`, a fraction, taken off every category) or a fixed
// amount (borne by the lines with a positive net).
struct TotalsDiscount
{
    Decimal amount; // as the document prints it
    bool isPercentage = false;
    Decimal rate;
};

// A tax the document prints, and the category whose lines it is charged on.
struct PrintedTax
{
    TaxCategory category;
    Decimal amount;
};

// One VAT breakdown: the category's lines less its share of the discount, and the tax on that.
struct TaxBreakdown
{
    TaxCategory category;
    int lineCount = 0;
    Decimal lineTotal;
    Decimal positiveLines; // Σ of the lines with a positive net
    Decimal allowance;
    Decimal taxable;
    Decimal tax;           // the tax the document prints for the category (0 when zero rated)
    Decimal taxOnTaxable;  // taxable × rate, rounded to cents (halves away from zero)
};

struct EvoiceTotals
{
    std::vector<TaxBreakdown> breakdown; // standard rates in the order of the document's taxes, then zero rated
    int lineCount = 0;
    Decimal lineExtension;               // Σ line net amounts
    Decimal allowanceTotal;              // the discount
    Decimal taxExclusive;                // lines − discount
    Decimal taxTotal;                    // Σ breakdown taxes
    Decimal taxInclusive;                // tax exclusive + tax total
    Decimal rounding;                    // payable − tax inclusive
    Decimal payable;                     // the document's printed total
};

// The totals of EN 16931 over the lines, sharing the discount out as the document's calculation does: a
// percentage takes its rate off every category; a fixed amount is borne by the categories' positive lines in
// proportion to them, a category never going below 0, and what no taxed line can bear (the discount beyond the
// positive lines) falls on the zero-rated category. Each category states the tax the document prints for it
// (`printedTaxes`) beside the tax on its taxable amount; the totals follow. `printedTotal` is what the document
// asks to be paid; the cents by which the document's rounding differs are the rounding amount.
EvoiceTotals computeEvoiceTotals(const std::vector<TotalsLine> &lines, const TotalsDiscount &discount,
                                 const std::vector<PrintedTax> &printedTaxes, Decimal printedTotal);

} // namespace keft
