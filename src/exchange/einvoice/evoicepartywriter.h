#pragma once

#include "exchange/einvoice/evoicesnapshot.h"
#include "exchange/einvoice/xmlnode.h"

namespace keft {

// cac:AccountingSupplierParty from the supplier settings: the endpoint is the supplier's id (scheme "0088")
// or else its e-mail address; the party name is the trading name or else the legal name; the legal entity's
// company id is the tax number or else the VAT id.
void addSupplierParty(XmlNode &invoice, const EvoiceSupplier &supplier);

// cac:AccountingCustomerParty from the document's buyer fields; the contact is the contact person or else the
// legal name.
void addCustomerParty(XmlNode &invoice, const EvoiceBuyer &buyer);

} // namespace keft
