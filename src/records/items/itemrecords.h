#pragma once

#include "records/items/itemform.h"

#include <QDateTime>
#include <QList>

namespace keft {

class ObjectContext;
class Record;
class UserDefaults;

// The rate (a fraction) at which tax `n` (1 to 3) charges a new line of `document`: the document's own, the
// settings' where the document has none.
float newLineTaxRate(const Record &document, const UserDefaults &defaults, int n);

// A new line of `document` from the popover. Its tax rates are the document's own (the settings' where the document
// has none), so a document is always taxed at the rates its totals print, however the settings changed since it
// was made; titles and compounding are copied from the settings now, so later changes of the settings leave
// existing lines as they are.
Record *insertItem(ObjectContext &context, const ItemForm &form, const Record &document, const UserDefaults &defaults,
                   const QDateTime &now);

// A new catalogue entry; a tax is remembered only when it is enabled in the settings and its box was ticked.
Record *insertRecentItem(ObjectContext &context, const ItemForm &form, const UserDefaults &defaults,
                         const QDateTime &now);

// The first entry, in the given order, that already stands for what the form holds: same title (exact, case
// sensitive) at the same single-precision price, or else the same non-empty SKU.
Record *findRecentItemDuplicate(const QList<Record *> &entries, const ItemForm &form);

} // namespace keft
