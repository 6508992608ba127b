/*
 * Converts to premultiplied ARGB32 so a painter can draw on the copy; a null input comes back
 * null, unpainted.
 */
#include "widgets/tintedimage.h"

#include <QPainter>

namespace keft {

QImage tintedImageWithColor(const QImage &image, const QColor &color)
{
    QImage tinted = image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    if (tinted.isNull())
        return tinted;
    QPainter painter(&tinted);
    painter.setCompositionMode(QPainter::CompositionMode_SourceAtop);
    painter.fillRect(tinted.rect(), color);
    return tinted;
}

} // namespace keft
