/*
 * Draws a page's views in the order they were added, clipped to the page's size, and restores the
 * painter's state afterwards.
 */
#include "render/printer/printerview.h"

#include <QPainter>

namespace keft {

void PrinterView::draw(QPainter &painter) const
{
    painter.save();
    painter.setClipRect(QRectF(QPointF(0, 0), m_size));
    for (const auto &view : m_subviews)
        view->draw(painter);
    painter.restore();
}

} // namespace keft
