#pragma once

#include <QIcon>
#include <QString>

namespace keft {

// The application's image of that name (":/images/<name>.png"); a null icon while there is none. An image whose
// name ends in "Template" is drawn in the theme's button text colour.
QIcon namedImage(const QString &name);

} // namespace keft
