#pragma once

#include <QtGlobal>

#include <set>

namespace keft {

// Row indexes of a table selection, ascending and unique.
using IndexSet = std::set<quint32>;

// How many indexes of `indexes` lie in [location, location + length). The end is computed without wrapping at
// 2^32, so a range that reaches past the last 32-bit index still counts the indexes from `location` on.
quint32 countOfIndexesInRange(const IndexSet &indexes, quint32 location, quint32 length);

} // namespace keft
