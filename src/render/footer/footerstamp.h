#pragma once

#include "records/helpers/privatefiles.h"
#include "render/footer/pagefooter.h"

#include <QString>

namespace keft {

// Prints the page footer onto every page of the PDF at `source` as vector text and writes the result to
// `destination` in one atomic write (the two may be the same file), of the mode `mode` asks for. Each page's own
// content is kept untouched inside a saved graphics state; the footer comes on top as a form of its own, so the
// document's text stays extractable. With the footer off (or borderless) the pages are written unchanged. A file
// that is not a readable PDF, or has no pages, writes nothing and returns false with the reason.
bool stampPageFooter(const QString &source, const QString &destination, const PageFooter &footer, FileMode mode,
                     QString *error = nullptr);

} // namespace keft
