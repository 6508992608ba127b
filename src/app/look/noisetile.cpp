/*
 * Makes one tile of noise per process and tiles it over rectangles. makeNoiseTile fills 128×128
 * opaque pixels from a fixed-seed Mersenne Twister, giving each pixel a random level scaled by a
 * warm tint. noiseTile keeps the tile in a function-local static. drawNoise turns it into a pixmap
 * once and paints it translucently.
 */
#include "app/look/noisetile.h"

#include <QPainter>

#include <random>

namespace keft {

namespace {

constexpr int kTileSize = 128;
// The tint of the image filters' monochrome default, so the grain is warm rather than grey.
constexpr double kTint[3] = {0.6, 0.45, 0.3};

QImage makeNoiseTile()
{
    QImage tile(kTileSize, kTileSize, QImage::Format_ARGB32_Premultiplied);
    // A fixed seed yields the same sequence, and so the same grain, on every run.
    std::mt19937 generator(0x4b656674u);
    std::uniform_int_distribution<int> level(0, 255);
    for (int y = 0; y < kTileSize; ++y) {
        auto *line = reinterpret_cast<QRgb *>(tile.scanLine(y));
        for (int x = 0; x < kTileSize; ++x) {
            const int v = level(generator);
            // Level 200 gives rgb(120, 90, 60). The pixels are opaque, so premultiplied storage
            // equals the plain values.
            line[x] = qRgb(int(v * kTint[0]), int(v * kTint[1]), int(v * kTint[2]));
        }
    }
    return tile;
}

} // namespace

const QImage &noiseTile()
{
    static const QImage tile = makeNoiseTile();
    return tile;
}

void drawNoise(QPainter &painter, const QRect &rect, qreal fraction)
{
    // save and restore keep the opacity and composition mode from leaking into the caller's later
    // painting.
    painter.save();
    painter.setOpacity(fraction);
    painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
    // Converted once, on the first call, and reused for every rect after that.
    static const QPixmap pixmap = QPixmap::fromImage(noiseTile());
    painter.drawTiledPixmap(rect, pixmap);
    painter.restore();
}

} // namespace keft
