#pragma once

#include <QRect>
#include <QSizeF>
#include <QStyledItemDelegate>

namespace keft {

// How much a page image of `image` size is scaled to fit a thumbnail view of `view` size: 1 when the view is
// larger in both directions, else the smaller ratio. Images are only ever scaled down.
double imageReduction(const QSizeF &image, const QSizeF &view);
// Where the scaled image lies, centred, in the view (whole pixels).
QRect imageRectInImageView(const QSizeF &image, const QSizeF &view);
// The largest whole point size, from `pointSize` down to 1, at which `text` fits `width`.
int shrunkPointSize(const QString &text, const QFont &font, int width);

// One page of the thumbnail strip: the page image centred over its label, a light grey rounded backdrop behind
// the selected page's image and a grey one behind its label, which turns white. A label too wide for the item
// shrinks point by point.
class ZKPDFThumbnailItem : public QStyledItemDelegate
{
    Q_OBJECT
public:
    static constexpr int kLabelHeight = 20;

    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override;
    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override;
};

} // namespace keft
