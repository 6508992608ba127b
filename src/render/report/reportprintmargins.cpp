/*
 * Turns a printer's imageable area into report margins, first clamping an area larger than the
 * paper to the paper's size.
 */
#include "render/report/reportprintmargins.h"

namespace keft {

QMarginsF reportPrintMargins(QRectF imageable, const QSizeF &paper)
{
    if (imageable.width() > paper.width()) {
        imageable.moveLeft(0);
        imageable.setWidth(paper.width());
    }
    if (imageable.height() > paper.height()) {
        imageable.moveTop(0);
        imageable.setHeight(paper.height());
    }
    // For example, paper of 612 by 792 with an area at 18, 18 sized 576 by 756 gives left 18,
    // bottom 18, top 28 and right 38.
    const double bottom = imageable.y();
    const double top = paper.height() - imageable.y() - imageable.height() + 10;
    const double left = imageable.x();
    const double right = paper.width() - imageable.x() - imageable.width() + 20;
    return QMarginsF(left, top, right, bottom);
}

} // namespace keft
