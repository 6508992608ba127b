#pragma once

#include <QLocale>

namespace keft {

// Installs every compiled string table of the locale's language (":/i18n/<area>_<language>.qm") into the running
// application; returns how many were installed. English needs none: the English text is the key.
int installTranslations(const QLocale &locale);

} // namespace keft
