#pragma once

#include <QString>

namespace keft {

class Record;
class ValueFormatter;

// The reminder's conditions for `document`. A reminder of a partly paid invoice asks for what is still owed, so its
// conditions begin with the invoice's total, the amount paid and the amount due, then a blank line and
// `conditions`. The total, the paid amount and the currency stand as the page's own tokens, filled in when the page
// is built; the amount due, which has no token, is written out (total less paid, in double precision). Nothing
// paid: `conditions` as they are.
QString reminderConditions(const QString &conditions, const Record &document, const ValueFormatter &formatter);

} // namespace keft
