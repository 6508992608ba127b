#pragma once

#include "exchange/einvoice/evoicesnapshot.h"
#include "exchange/einvoice/evoicetotals.h"

#include <vector>

namespace keft {

// One invoice line as the e-invoice states it.
struct EvoiceLine
{
    QString name;
    Decimal quantity; // up to 3 decimals, as the calculation rounds it
    Decimal price;    // up to 3 decimals; never negative, the sign of a refund is carried by the quantity
    Decimal net;      // the calculated line amount, in cents as the document prints it
    TaxCategory category;
    int quantityMinPlaces = 2; // an item's quantity is written "2.00", the shipping charge's one unit "1"
};

// The category of a line with these taxes applied: "S" at the document's rate of the tax (the rate the
// document's total is computed with), or "Z" at 0 % when no tax applies or its rate is 0. The requirement check
// admits at most one tax per line; should several be set, the first counts.
TaxCategory evoiceTaxCategory(const TaxFlags &applied, const std::array<double, 3> &documentRates);

// The document's items in their order, then the shipping charge as a line of its own when it is enabled.
std::vector<EvoiceLine> evoiceLines(const EvoiceSnapshot &snapshot);

// The totals of these lines with the document's discount (when enabled), the document's taxes and its total as it
// prints them, the total as the payable amount.
EvoiceTotals evoiceTotals(const EvoiceSnapshot &snapshot, const std::vector<EvoiceLine> &lines);

} // namespace keft
