/*
 * Paints the document list's row in layers: the cached table cell box, then any selection fill,
 * then the small stamp, then three elided lines of text. sizeHint uses the same fonts, margins and
 * line gap as paint, so the two stay matched. isEmphasized is public and static so that other
 * delegates, such as ItemCellView, pick the same accent selection.
 */
#include "app/views/simpletableviewcell.h"

#include "app/look/darktheme.h"
#include "app/look/gradientbox.h"
#include "app/views/listroles.h"
#include "app/views/stampimage.h"
#include "app/views/stampstyle.h"

#include <QAbstractItemView>
#include <QPainter>

namespace keft {

namespace {

constexpr int kMargin = 6;
constexpr int kLineGap = 1;

// The title is the item font made bold; the two subtitles use 0.9 of its point size.
QFont titleFont(const QFont &base)
{
    QFont font = base;
    font.setBold(true);
    return font;
}

QFont subtitleFont(const QFont &base)
{
    QFont font = base;
    font.setPointSizeF(base.pointSizeF() * 0.9);
    return font;
}

} // namespace

bool ZKSimpleTableViewCell::isEmphasized(const QStyleOptionViewItem &option)
{
    // All four conditions must hold; a null option.widget means the row is never emphasized.
    return (option.state & QStyle::State_Selected) && (option.state & QStyle::State_Active)
           && option.widget && option.widget->hasFocus();
}

void ZKSimpleTableViewCell::paint(QPainter *painter, const QStyleOptionViewItem &option,
                                  const QModelIndex &index) const
{
    const bool selected = option.state & QStyle::State_Selected;
    const bool emphasized = isEmphasized(option);
    painter->save();
    // The device's pixel ratio selects the box and stamp pixmaps for the screen; without a device,
    // 1.0 is used.
    const qreal ratio = painter->device() ? painter->device()->devicePixelRatioF() : 1.0;
    // Every row is as high as the next, so the one cell box drawn for that size serves them all. A selection
    // covers it.
    painter->drawPixmap(option.rect.topLeft(),
                        boxPixmap(BoxKind::TableCell, option.rect.size(), ratio, option.palette));
    // An emphasized row gets the accent colour. Any other selected row gets a light grey passed
    // through backgroundForTheme with the palette's Mid role.
    if (emphasized)
        painter->fillRect(option.rect, option.palette.color(QPalette::Active, QPalette::Highlight));
    else if (selected)
        painter->fillRect(option.rect, backgroundForTheme(QColor(0xdc, 0xdc, 0xdc), option.palette, QPalette::Mid));

    const int stampSize = stamp::kSmallSize;
    // Centres the stamp vertically and moves it one pixel lower; for a row with top 0 and height
    // 60, center().y() is 29, so the stamp's top is 29 - 16 + 1 = 14.
    const QRect stampRect(option.rect.left() + kMargin, option.rect.center().y() - stampSize / 2 + 1, stampSize,
                          stampSize);
    if (!emphasized) {
        const QPixmap stamp = stampPixmap(index.data(listrole::Stamp).toString(), ratio);
        // stampPixmap returns a null pixmap for an empty or unknown name, so such rows draw no
        // stamp.
        if (!stamp.isNull())
            painter->drawPixmap(stampRect, stamp);
    }

    // Text starts after margin, stamp and margin: 6 + 32 + 6 = 44 pixels from the row's left edge.
    QRect text = option.rect.adjusted(kMargin + stampSize + kMargin, 0, -kMargin, 0);
    // A list gives its rows their own width, which may run past what is visible; the texts end at the edge.
    if (const auto *view = qobject_cast<const QAbstractItemView *>(option.widget))
        text.setRight(qMin(text.right(), view->viewport()->width() - kMargin));
    const QFont title = titleFont(option.font);
    const QFont subtitle = subtitleFont(option.font);
    const int titleHeight = QFontMetrics(title).height();
    const int subtitleHeight = QFontMetrics(subtitle).height();
    const int total = titleHeight + 2 * (subtitleHeight + kLineGap);
    // Centres the three-line block; for example, with a title height of 16 and subtitle heights of
    // 14, the total is 16 + 2 × (14 + 1) = 46, so in a 60-pixel row y starts 7 pixels below the
    // top.
    int y = option.rect.top() + (option.rect.height() - total) / 2;

    // Each entry holds a reference to title or subtitle, which live until the end of paint.
    const struct {
        int role;
        const QFont &font;
        int height;
        QColor color;
    } lines[] = {
        {listrole::Title, title, titleHeight, foregroundForTheme(QColor(0x55, 0x55, 0x55), option.palette)},
        {listrole::Subtitle1, subtitle, subtitleHeight, QColor(0x80, 0x80, 0x80)},
        {listrole::Subtitle2, subtitle, subtitleHeight, QColor::fromRgbF(0.625f, 0.625f, 0.625f)},
    };
    for (const auto &line : lines) {
        painter->setFont(line.font);
        // An emphasized row turns every line white; otherwise each line keeps its own grey.
        painter->setPen(emphasized ? QColor(Qt::white) : line.color);
        const QRect lineRect(text.left(), y, text.width(), line.height);
        const QString elided = QFontMetrics(line.font).elidedText(index.data(line.role).toString(), Qt::ElideRight,
                                                                   lineRect.width());
        painter->drawText(lineRect, Qt::AlignLeft | Qt::AlignVCenter, elided);
        y += line.height + kLineGap;
    }
    painter->restore();
}

QSize ZKSimpleTableViewCell::sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    const QFont title = titleFont(option.font);
    const QFont subtitle = subtitleFont(option.font);
    // Text block height plus a margin above and below.
    const int height = QFontMetrics(title).height() + 2 * (QFontMetrics(subtitle).height() + kLineGap) + 2 * kMargin;
    int width = QFontMetrics(title).horizontalAdvance(index.data(listrole::Title).toString());
    for (int role : {listrole::Subtitle1, listrole::Subtitle2})
        width = qMax(width, QFontMetrics(subtitle).horizontalAdvance(index.data(role).toString()));
    // Three margins and the stamp beside the widest line; the height is never less than the stamp
    // plus two margins (44).
    return {kMargin * 3 + stamp::kSmallSize + width, qMax(height, stamp::kSmallSize + 2 * kMargin)};
}

} // namespace keft
