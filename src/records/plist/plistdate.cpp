#include "records/plist/plistdate.h"

#include <cmath>

namespace keft::plist {

bool isPlistDate(const QDateTime &when)
{
    if (!when.isValid())
        return false;
    const int year = when.toUTC().date().year();
    return year >= 1 && year <= 9999;
}

QDateTime dateFromReferenceSeconds(double seconds)
{
    // About ±8000 years around 2001: beyond that no calendar date of interest, and no overflow below.
    if (!std::isfinite(seconds) || std::fabs(seconds) > 2.5e11)
        return {};
    const auto ms = qint64(std::llround(seconds * 1000.0)) + referenceDateUnixSeconds * 1000;
    const QDateTime when = QDateTime::fromMSecsSinceEpoch(ms, Qt::UTC);
    return isPlistDate(when) ? when : QDateTime();
}

double referenceSecondsFromDate(const QDateTime &when)
{
    return double(when.toMSecsSinceEpoch() - referenceDateUnixSeconds * 1000) / 1000.0;
}

} // namespace keft::plist
