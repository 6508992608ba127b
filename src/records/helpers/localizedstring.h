#pragma once

#include <QString>

namespace keft {

// The translation context of texts that reach the string table at run time (button titles and tool tips
// written in interface files), as opposed to tr() calls in code.
inline constexpr char kStringTableContext[] = "StringTable";

// The text's translation from the installed translators, or the text itself when there is none.
QString localizedString(const QString &text);

} // namespace keft
