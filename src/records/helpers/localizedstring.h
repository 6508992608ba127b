#pragma once

#include <QString>

namespace keft {

// The application's one string table: every text a user reads (alerts, panels, buttons) is looked up in it by its
// English text, whether the text is written in code or comes from a window's form at run time.
inline constexpr char kStringTableContext[] = "Keft";

// The text's translation from the installed translators, or the text itself when there is none.
QString localizedString(const QString &text);
QString localizedString(const char *text);

} // namespace keft
