#pragma once

#include <QDateTime>

namespace keft::plist {

// Binary plists and keyed archives keep dates as seconds since 2001-01-01 00:00:00 UTC.
inline constexpr qint64 referenceDateUnixSeconds = 978307200;

// Whether a property list can hold the date: a valid instant in the years 1 to 9999 (UTC). The readers refuse
// every other date, so the writers must not write one.
bool isPlistDate(const QDateTime &when);

// Invalid for NaN, infinities and instants outside the years 1 to 9999.
QDateTime dateFromReferenceSeconds(double seconds);
double referenceSecondsFromDate(const QDateTime &when);

} // namespace keft::plist
