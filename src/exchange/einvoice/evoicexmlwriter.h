#pragma once

#include "exchange/einvoice/evoicesnapshot.h"

#include <QDate>
#include <QString>

namespace keft {

class Clock;

// The e-invoice of a document: a UBL 2.1 Invoice with the XRechnung 3.0 customization (EN 16931) and the PEPPOL
// billing profile, pretty-printed UTF-8. It reads the amounts the calculation stored, so the document must have
// been recalculated; the totals are those of EN 16931 over the lines (see computeEvoiceTotals), payable being the
// document's total as it prints it. `today` is the delivery date of a document that was not dispatched. An
// optional value that is missing leaves its element out; a required one that is missing or cannot be written (a
// date beyond the year 9999) is a refusal: the result is "" and `refusal` names the element. The requirement
// check decides whether the result is a valid e-invoice.
QString evoiceXMLString(const EvoiceSnapshot &snapshot, const QDate &today, QString *refusal = nullptr);

// The same for a document as it is stored now, dates in the local time zone.
QString evoiceXMLString(const Record &invoice, const UserDefaults &defaults, const Clock &clock,
                        QString *refusal = nullptr);

} // namespace keft
