/*
 * Day bounds in a given zone: the instant is converted into the zone first, so the day is that
 * zone's calendar day.
 */
#include "records/helpers/dayrange.h"

namespace keft {

QDateTime dayStart(const QDateTime &date, const QTimeZone &zone)
{
    if (!date.isValid())
        return {};
    return date.toTimeZone(zone).date().startOfDay(zone);
}

QDateTime dayEnd(const QDateTime &date, const QTimeZone &zone)
{
    if (!date.isValid())
        return {};
    const QDateTime end = date.toTimeZone(zone).date().endOfDay(zone);
    // endOfDay gives 23:59:59.999; dropping the milliseconds leaves 23:59:59.000.
    return end.addMSecs(-end.time().msec());
}

} // namespace keft
