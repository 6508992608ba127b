#pragma once

#include <QLocale>

namespace keft {

// Installs the string tables of the locale's language (":/i18n/*_<language>.qm") and Qt's own (qtbase) into the
// running application; returns how many were installed. English needs none: the English text is the key.
int installTranslations(const QLocale &locale);

} // namespace keft
