#pragma once

namespace keft {

class Log;
class Record;
class UserDefaults;

// The three calculations behind calculateInvoice(); each writes every result it owns.
void calculateInvoiceWithoutTaxes(Record &document);
void calculateInvoiceTaxesStandard(Record &document, const UserDefaults &defaults, Log &log);
void calculateInvoiceTaxesCompound(Record &document, const UserDefaults &defaults);

} // namespace keft
