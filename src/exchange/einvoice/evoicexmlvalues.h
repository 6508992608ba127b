#pragma once

#include "exchange/einvoice/evoicetotals.h"
#include "exchange/einvoice/xmlnode.h"

namespace keft {

// Value forms shared by the parts of the e-invoice.

// An amount in cents, "." as separator, with the document currency.
XmlNode &addAmount(XmlNode &parent, const QString &name, Decimal amount, const QString &currency);
// The tax of a zero-rated category is the plain "0", as is its rate.
XmlNode &addTaxAmount(XmlNode &parent, Decimal tax, bool zeroRated, const QString &currency);
// A tax category element (of a line, an allowance or a breakdown): its code, its percent and the VAT scheme.
void addTaxCategory(XmlNode &parent, const QString &name, const TaxCategory &category);

} // namespace keft
