#include "app/look/pixelline.h"

#include <QPainter>

#include <cmath>

namespace keft {

void drawPixelLine(QPainter &painter, const QColor &color, int position, int inset, const LineCanvas &canvas,
                   bool horizontal, bool flip)
{
    const qreal scale = canvas.devicePixelRatio > 0 ? canvas.devicePixelRatio : 1.0;
    const QRectF &r = canvas.rect;
    const int pixelWidth = int(std::ceil((r.x() + r.width()) * scale) - std::floor(r.x() * scale));
    const int pixelHeight = int(std::ceil((r.y() + r.height()) * scale) - std::floor(r.y() * scale));
    if (flip)
        position = (horizontal ? pixelHeight : pixelWidth) - position - 1;

    // The row or column counted in the view's own y direction, then placed on the screen's: an unflipped view's
    // minimum-y edge is the bottom of the widget.
    const qreal along = (position + 0.5) / scale;
    const qreal i = inset / scale;
    // A filled device pixel rather than a zero-width stroke: the raster engine places it exactly.
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, false);
    if (horizontal) {
        const qreal y = canvas.flipped ? r.y() + along : r.y() + r.height() - along;
        painter.fillRect(QRectF(r.x() + i, y - 0.5 / scale, r.width() - 2 * i, 1.0 / scale), color);
    } else {
        const qreal x = r.x() + along;
        painter.fillRect(QRectF(x - 0.5 / scale, r.y() + i, 1.0 / scale, r.height() - 2 * i), color);
    }
    painter.restore();
}

} // namespace keft
