#pragma once

#include "records/helpers/privatefiles.h"

#include <QString>

#include <functional>

class QPDF;

namespace keft {

// Reads the PDF at `source`, lets `change` work on it and writes the result to `destination` in one atomic write
// of the mode `mode` asks for (the two files may be the same). `change` answers why it could not do its work, or nothing. A file that is no
// readable PDF, a reason from `change` or a file that cannot be written give false with the reason, and nothing
// is written. Whatever `change` copies into the document from another one must live until this returns.
bool rewritePdf(const QString &source, const QString &destination, const std::function<QString(QPDF &pdf)> &change,
                FileMode mode, QString *error = nullptr);

} // namespace keft
