#pragma once

#include <QDateTime>
#include <QTimeZone>

namespace keft {

// The first moment of the day on which `date` falls in `zone` (00:00:00, or the first valid time when the day
// begins inside a daylight-saving gap). The zone is read on every call, so it follows changes of the user's
// time zone.
QDateTime dayStart(const QDateTime &date, const QTimeZone &zone = QTimeZone::systemTimeZone());

// The last whole second of that day (23:59:59): 23:59:59.5 of the same day lies after it.
QDateTime dayEnd(const QDateTime &date, const QTimeZone &zone = QTimeZone::systemTimeZone());

} // namespace keft
