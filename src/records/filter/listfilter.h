#pragma once

#include "records/session/listcontroller.h"

#include <QDateTime>
#include <QString>

namespace keft {

class Session;

// The filters of the main list, by `filterTag`: 0 all documents; 1 sent invoices; 2 overdue invoices and every
// partly paid document; 3 paid invoices; 4 quotes; 5 to 8 documents dated within the last 12 hours, 3.5 days,
// 15.5 days or 182.5 days up to `now` (both ends included); any other tag as 1. Null for tag 0.
ListController::Predicate listFilterPredicate(quint64 filterTag, const QDateTime &now);

// The filter button's image: "torchGlow" while a filter is on, "torchTemplate" otherwise.
QString selectFilter(quint64 filterTag);

// Applies the session's filterTag to the main list with "now" taken once, rearranges the list and recomputes
// the list figures, which therefore describe the filtered list.
void setFilterPredicate(Session &session);

} // namespace keft
