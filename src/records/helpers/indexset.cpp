/*
 * Counts set members in a half-open range with two lower_bound searches.
 */
#include "records/helpers/indexset.h"

#include <iterator>

namespace keft {

quint32 countOfIndexesInRange(const IndexSet &indexes, quint32 location, quint32 length)
{
    const quint64 end = quint64(location) + length;
    const auto first = indexes.lower_bound(location);
    // Example: location 4294967290 with length 10 passes UINT32_MAX, so the count runs to the
    // set's end.
    const auto last = end > quint64(UINT32_MAX) ? indexes.end() : indexes.lower_bound(quint32(end));
    return quint32(std::distance(first, last));
}

} // namespace keft
