#pragma once

#include <QIcon>
#include <QString>

namespace keft {

// The application's image of that name (":/images/<name>.png"); a null icon while there is none.
QIcon namedImage(const QString &name);

} // namespace keft
