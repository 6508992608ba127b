#pragma once

#include <QImage>

class QPainter;
class QRect;

namespace keft {

// A small tile of monochrome noise, made once per process from a fixed seed, so every box shows the same grain.
const QImage &noiseTile();

// Tiles the noise over `rect` (starting at the rect's origin) at the given opacity.
void drawNoise(QPainter &painter, const QRect &rect, qreal fraction);

} // namespace keft
