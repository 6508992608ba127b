#pragma once

#include "exchange/einvoice/evoicelines.h"
#include "exchange/einvoice/xmlnode.h"

namespace keft {

// One cac:InvoiceLine per line, numbered from 1, each with its order line reference, item name, tax category
// and price per one unit ("C62").
void addInvoiceLines(XmlNode &invoice, const std::vector<EvoiceLine> &lines, const QString &currency);

} // namespace keft
