#pragma once

#include <QString>

namespace keft {

// Fills a page label (the setting `locPageOf`, e.g. "Page %ld of %ld" or "Seite %1$ld von %2$ld") with the page
// number and the page count. The label is the user's text, so it is never handed to printf: only integer
// conversions (d, i, u with any length modifier, flags and width) take a value, in order or numbered 1$ and 2$,
// the first the page and the second the count; a further integer conversion is left empty, "%%" is a percent
// sign, and any other conversion (%@, %s, %n, ...) is kept as written. Nothing beyond the two values is read.
QString formatPageOf(const QString &label, qint64 page, qint64 count);

} // namespace keft
