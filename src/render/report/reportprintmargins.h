#pragma once

#include <QMarginsF>
#include <QRectF>
#include <QSizeF>

namespace keft {

// The margins the report prints with, from the printer's imageable area (x and y measured from the paper's
// bottom-left corner, in points) and the paper size: the imageable edges, with 10 points more at the top and 20
// more on the right. An imageable area wider or taller than the paper is taken as the paper's full width or height.
QMarginsF reportPrintMargins(QRectF imageable, const QSizeF &paper);

} // namespace keft
