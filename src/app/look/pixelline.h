#pragma once

#include <QColor>
#include <QRectF>

class QPainter;

namespace keft {

// Geometry of the view a one-pixel line is drawn into. A view that is not flipped counts y from its bottom edge
// (as the boxes' designs were drawn), a flipped one from its top; `devicePixelRatio` is the backing scale.
struct LineCanvas
{
    QRectF rect;
    qreal devicePixelRatio = 1.0;
    bool flipped = false;
};

// Draws a line one device pixel thick on a pixel centre: `position` device pixels from the rect's minimum-y edge
// (minimum-x for a vertical line), or from the far edge with `flip`; `inset` device pixels shorter at both ends.
void drawPixelLine(QPainter &painter, const QColor &color, int position, int inset, const LineCanvas &canvas,
                   bool horizontal, bool flip);

} // namespace keft
