#pragma once

#include <QPixmap>
#include <QString>

namespace keft {

// The word a large stamp carries, from the string table: 0 "Created", 1 "Sent", 2 "Overdue", 3 "Paid",
// 4 "Partly paid", 5 "Quote"; "" for any other index.
QString stampWord(int stamp);

// A stamp by its resource name at the given device pixel ratio (the @2x artwork above 1): a small stamp
// ("StampM0".."StampM5") as drawn; a large one ("Stamp0".."Stamp5") is its frame with the translated word
// written in, in the stamp's ink and at its angle. Null for any other name. Cached.
QPixmap stampPixmap(const QString &name, qreal devicePixelRatio = 1.0);

} // namespace keft
