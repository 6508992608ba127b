#include "app/mainwindow/namedimage.h"

#include "widgets/tintedimage.h"

#include <QFile>
#include <QGuiApplication>
#include <QPalette>
#include <QPixmap>

namespace keft {

QIcon namedImage(const QString &name)
{
    const QString path = QStringLiteral(":/images/%1.png").arg(name);
    if (!QFile::exists(path))
        return {};
    if (!name.endsWith(QLatin1String("Template")))
        return QIcon(path);
    // A template image is only a shape; it takes the colour of the theme's button texts, so it stays visible on
    // a dark toolbar.
    const QColor tint = QGuiApplication::palette().color(QPalette::ButtonText);
    QIcon icon;
    for (int scale : {1, 2}) {
        const QString file = scale == 1 ? path : QStringLiteral(":/images/%1@2x.png").arg(name);
        if (!QFile::exists(file))
            continue;
        QImage image = tintedImageWithColor(QImage(file), tint);
        image.setDevicePixelRatio(scale);
        icon.addPixmap(QPixmap::fromImage(image));
    }
    return icon;
}

} // namespace keft
