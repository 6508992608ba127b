#pragma once

#include <QPageRanges>
#include <QString>

namespace keft {

// Writes the pages of the PDF at `source` that `pages` names (numbered from 1; every page when it names none) to
// `destination`, a file the user chose (it follows the user's umask), in one atomic write, each page as it is:
// text stays text and drawings stay drawings. A source that is not a readable PDF, or a choice that names none of
// its pages, writes nothing and returns false with the reason.
bool writePdfPages(const QString &source, const QString &destination, const QPageRanges &pages,
                   QString *error = nullptr);

} // namespace keft
