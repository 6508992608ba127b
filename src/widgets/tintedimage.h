#pragma once

#include <QColor>
#include <QImage>

namespace keft {

// A copy of the image in the tint's colour: every pixel keeps its alpha and takes the tint laid over it
// (source-atop), so an opaque tint gives the image's shape in exactly that colour and transparent pixels stay
// transparent. The result is premultiplied ARGB32.
QImage tintedImageWithColor(const QImage &image, const QColor &color);

} // namespace keft
