#pragma once

#include <QString>

namespace keft {

// A form value percent-encoded as UTF-8: every character that may not stand in a URL, and "?", "=", "&", "+"
// (and "%" and "#", which would otherwise start an escape or cut the value) so the value stays one field.
QString urlEncodeValue(const QString &value);

} // namespace keft
