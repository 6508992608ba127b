#include "records/plist/plistdate.h"

#include <cmath>

namespace keft::plist {

QDateTime dateFromReferenceSeconds(double seconds)
{
    // About ±8000 years around 2001: beyond that no calendar date of interest, and no overflow below.
    if (!std::isfinite(seconds) || std::fabs(seconds) > 2.5e11)
        return {};
    const auto ms = qint64(std::llround(seconds * 1000.0)) + referenceDateUnixSeconds * 1000;
    QDateTime when = QDateTime::fromMSecsSinceEpoch(ms, Qt::UTC);
    if (!when.isValid() || when.date().year() < 1 || when.date().year() > 9999)
        return {};
    return when;
}

double referenceSecondsFromDate(const QDateTime &when)
{
    return double(when.toMSecsSinceEpoch() - referenceDateUnixSeconds * 1000) / 1000.0;
}

} // namespace keft::plist
