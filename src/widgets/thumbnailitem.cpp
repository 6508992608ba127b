/*
 * Paints one thumbnail of the page strip with the geometry helpers it needs. imageReduction gives
 * the scale factor, imageRectInImageView turns it into a centred rectangle of whole pixels, and
 * shrunkPointSize picks the label's size. paint draws the decoration-role image above a band of
 * kLabelHeight and the display-role text inside that band.
 */
#include "widgets/thumbnailitem.h"

#include <QFontMetrics>
#include <QPainter>
#include <QPainterPath>

#include <cmath>

namespace keft {

double imageReduction(const QSizeF &image, const QSizeF &view)
{
    if (view.width() > image.width() && view.height() > image.height())
        return 1.0;
    // The smaller ratio keeps the whole image inside the view: an image of 324 by 200 in a view of
    // 162 by 216 gives min(0.5, 1.08) = 0.5.
    return qMin(view.width() / image.width(), view.height() / image.height());
}

QRect imageRectInImageView(const QSizeF &image, const QSizeF &view)
{
    const float r = float(imageReduction(image, view));
    // Rounds half up. In the example, 324 by 200 at 0.5 gives 162 by 100, placed at x = 0 and y =
    // floor(58 + 0.5) = 58.
    const double w = std::floor(image.width() * r + 0.5);
    const double h = std::floor(image.height() * r + 0.5);
    const double x = std::floor((view.width() - w) / 2 + 0.5);
    const double y = std::floor((view.height() - h) / 2 + 0.5);
    return QRect(int(x), int(y), int(w), int(h));
}

int shrunkPointSize(const QString &text, const QFont &font, int width)
{
    QFont f = font;
    // At least 1, so a pixel-sized font, whose pointSizeF is -1, still starts from a usable size.
    int size = qMax(1, int(font.pointSizeF()));
    f.setPointSize(size);
    // Stops at 1 even when the text is still too wide, so the result is never below 1.
    while (size > 1 && QFontMetrics(f).horizontalAdvance(text) > width) {
        --size;
        f.setPointSize(size);
    }
    return size;
}

namespace {

void fillRounded(QPainter &painter, const QRectF &rect, const QColor &colour)
{
    QPainterPath path;
    path.addRoundedRect(rect, 3, 3);
    painter.fillPath(path, colour);
}

} // namespace

void ZKPDFThumbnailItem::paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    const bool selected = option.state & QStyle::State_Selected;
    const QRect item = option.rect.adjusted(4, 4, -4, -4);
    const QRect imageView(item.left(), item.top(), item.width(), item.height() - kLabelHeight);
    const QImage image = index.data(Qt::DecorationRole).value<QImage>();

    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);
    if (!image.isNull()) {
        const QSizeF imageSize = image.deviceIndependentSize();
        const QRect target = imageRectInImageView(imageSize, imageView.size()).translated(imageView.topLeft());
        if (selected)
            fillRounded(*painter, QRectF(target).adjusted(-3, -3, 3, 3), QColor::fromRgbF(2.0 / 3, 2.0 / 3, 2.0 / 3));
        painter->setRenderHint(QPainter::SmoothPixmapTransform);
        painter->drawImage(target, image);
    }

    const QString label = index.data(Qt::DisplayRole).toString();
    // The label band starts on the row after the image area, because a QRect's bottom() is its
    // last row, not one past it.
    const QRect labelFrame(item.left(), imageView.bottom() + 1, item.width(), kLabelHeight);
    QFont font = option.font;
    font.setPointSize(shrunkPointSize(label, font, labelFrame.width()));
    const QFontMetrics metrics(font);
    const int textWidth = metrics.horizontalAdvance(label);
    const QRect text(labelFrame.center().x() - textWidth / 2, labelFrame.top(), textWidth, labelFrame.height());
    if (selected)
        fillRounded(*painter, QRectF(text).adjusted(-6, 2, 6, -2), QColor::fromRgbF(0.666, 0.666, 0.666));
    painter->setFont(font);
    painter->setPen(selected ? QColor(Qt::white) : option.palette.color(QPalette::Disabled, QPalette::Text));
    painter->drawText(text, Qt::AlignCenter, label);
    painter->restore();
}

QSize ZKPDFThumbnailItem::sizeHint(const QStyleOptionViewItem &, const QModelIndex &) const
{
    return QSize(170, 244);
}

} // namespace keft
