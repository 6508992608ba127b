#pragma once

#include <QDateTime>
#include <QLocale>
#include <QString>
#include <QTimeZone>

namespace keft {

// The last date written in free text, or an invalid QDateTime when there is none. Recognised forms:
// ISO 8601 ("2024-03-05", "2024-03-05T14:30:00+01:00", "2024-03-05 14:30:00 +0100"), "dd.MM.yyyy", the locale's
// numeric short and medium forms (e.g. "3/5/24" in en_US), and day and month name in either order with English,
// German or the locale's month names ("5. März 2024", "March 5, 2024"). Two-digit years 00-69 are 20xx,
// 70-99 19xx. Links, mail addresses, telephone numbers and postal addresses are matches of their own
// (nonDateMatches), so digits inside them are never a date and a text that ends with one of them has no date. A date without a time of day is noon in `zone`; a time without an
// offset is in `zone` as well.
QDateTime dateFromString(const QString &text, const QLocale &locale = QLocale(),
                         const QTimeZone &zone = QTimeZone::systemTimeZone());

} // namespace keft
