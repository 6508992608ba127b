#include "app/mainwindow/namedimage.h"

#include <QFile>

namespace keft {

QIcon namedImage(const QString &name)
{
    const QString path = QStringLiteral(":/images/%1.png").arg(name);
    return QFile::exists(path) ? QIcon(path) : QIcon();
}

} // namespace keft
