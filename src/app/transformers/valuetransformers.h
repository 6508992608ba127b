#pragma once

#include <QColor>
#include <QList>
#include <QString>
#include <QVariant>

class QPalette;

namespace keft {

class Record;
class UserDefaults;
class ValueFormatter;

// What the windows show for a document, a number or a setting: one-way conversions that models hand to their
// views as role data. Kinds, statuses and numbers are read as signed 32-bit integers. The page-thumbnail
// conversion belongs to the preview.

// Which stamp a document wears: 5 for a quote (kind 0) whatever its status; otherwise its status when that is
// 0 to 4, and 0 for any other status.
int stampIndex(qint32 kind, qint32 status);
int stampIndex(const Record &document);

// The small stamp of a list row, "StampM0".."StampM5"; "" without a document.
QString entityToImageTableTransformer(const Record *document);
// The large stamp of the selection's first document, "Stamp0".."Stamp5"; "" for an empty selection.
QString entityToImageTransformer(const QList<Record *> &selection);

// A quote, or an invoice not yet sent (status below 1): its fields may be edited. NO without a document.
bool invoiceSentToBoolTransformer(const Record *document);
// The number's integer value is below 3 (status created, sent or overdue), or below 4.
bool intToDateBoolTransformer(const QVariant &number);
bool intToAmountBoolTransformer(const QVariant &number);

// The colour of the single tax amounts: the label colour when `showSingleTaxAmounts` is on, else the
// secondary (placeholder) colour.
QColor taxAmountColorTransformer(const UserDefaults &defaults, const QPalette &palette);

// With `showItemSubAmount` on, "(1,234.50)": the number with grouping and exactly two fraction digits in the
// formatter's locale, in parentheses; otherwise, and without a number, "".
QString numberToSubAmountStringTransformer(const QVariant &number, const UserDefaults &defaults,
                                           const ValueFormatter &format);

} // namespace keft
