#pragma once

#include "exchange/einvoice/evoicetotals.h"
#include "exchange/einvoice/xmlnode.h"

namespace keft {

// The document-level discount (one cac:AllowanceCharge per tax category that bears a share of it, reason code
// 95 "Discount" with `discountReason`), cac:TaxTotal with one cac:TaxSubtotal per category, and
// cac:LegalMonetaryTotal; in this order, which is the order of the document.
void addTotals(XmlNode &invoice, const EvoiceTotals &totals, const QString &discountReason, const QString &currency);

} // namespace keft
