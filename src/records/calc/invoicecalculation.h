#pragma once

namespace keft {

class Log;
class Record;
class Session;
class UserDefaults;

// The three ways a document is computed. They differ in the precision of the rates, where they round, how the
// shipping is taxed and how the discount is applied, and so in the cents a document shows.
enum class Calculation { WithoutTaxes, StandardTaxes, CompoundTaxes };

// No tax on any item or on the shipping: without taxes; a compounding tax on an item, or on the shipping through
// the settings "tax2IsCompound"/"tax3IsCompound": compound; otherwise standard.
Calculation calculationFor(const Record &document, const UserDefaults &defaults);

// Computes every item's net, taxes and gross and the document's subtotal, shipping, discount, taxable amounts,
// taxes and total, and writes them into the records (unsaved). Reads the settings "beforeTaxesBool",
// "tax2IsCompound" and "tax3IsCompound".
void calculateInvoice(Record &document, const UserDefaults &defaults, Log &log);

// As the application runs it: the document's calculation followed by the list figures (calculateDatabase).
void calculateInvoice(Session &session, Record &document);

} // namespace keft
