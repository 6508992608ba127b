#pragma once

#include "exchange/einvoice/evoicesnapshot.h"

#include <QString>

namespace keft {

class Alerts;

// Whether the document can make an e-invoice that the buyer's validator accepts. Returns "" when it can, else
// the first requirement it misses, worded like the requirements alert (a missing field group names every
// field it misses). In this order: an invoice, not a quote; at least one item and an amount other than 0 (the
// reason says which); the discount calculated before taxes; the twelve supplier settings; the nine buyer fields;
// a number, a title (the buyer reference), a date and a due date, in the years 1 to 9999 as a dispatch date;
// item and shipping titles, at most one tax on each of them and no compound tax; no negative tax rate; the
// supplier's and the buyer's currency equal; a currency code of the list the validator uses, the same as the
// one the document prints when that is a code too; country codes of that list, and VAT IDs with their country
// prefix; figures in the range an e-invoice holds; and taxes and a total that its lines bear out to the
// rounding of the lines to cents.
QString evoiceRequirementFailure(const EvoiceSnapshot &snapshot);

// "" when every figure of the e-invoice (lines, discount, taxes, totals) is in the range of Decimal; else a reason
// that names the document's largest figure as it is stored.
QString evoiceRangeFailure(const EvoiceSnapshot &snapshot);

// The requirements alert: "E-Invoice Requirements" with the requirements text, followed by `failure`.
void showEvoiceActionErrorAlert(Alerts &alerts, const QString &failure);

} // namespace keft
