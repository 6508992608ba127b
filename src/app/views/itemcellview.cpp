/*
 * Paints a two-line list cell from four model roles: the title on the left and the date on the
 * right of the first line, and the link on the left and the tag on the right of the second, each
 * elided to fit. sizeHint measures the same four texts with the same margins. paint uses
 * ZKSimpleTableViewCell::isEmphasized to choose between the highlight fill with all-white text and
 * a light grey fill for any other selection.
 */
#include "app/views/itemcellview.h"

#include "app/views/listroles.h"
#include "app/views/simpletableviewcell.h"

#include <QPainter>

namespace keft {

namespace {

constexpr int kMargin = 6;

// Elides on the right to the rect's width using the painter's current font, so the caller must set
// the font before calling; the text is always centred vertically.
void drawField(QPainter *painter, const QRect &rect, Qt::Alignment alignment, const QString &text,
               const QColor &color)
{
    painter->setPen(color);
    const QString elided = painter->fontMetrics().elidedText(text, Qt::ElideRight, rect.width());
    painter->drawText(rect, alignment | Qt::AlignVCenter, elided);
}

} // namespace

void ItemCellView::paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    const bool emphasized = ZKSimpleTableViewCell::isEmphasized(option);
    painter->save();
    if (emphasized)
        painter->fillRect(option.rect, option.palette.color(QPalette::Active, QPalette::Highlight));
    else if (option.state & QStyle::State_Selected)
        painter->fillRect(option.rect, QColor(0xdc, 0xdc, 0xdc));

    const QColor white(Qt::white);
    const QColor lightGrey = emphasized ? white : QColor(0xaa, 0xaa, 0xaa);
    const QColor grey = emphasized ? white : QColor(0x80, 0x80, 0x80);
    const QColor black = emphasized ? white : QColor(Qt::black);

    // The row is inset by kMargin at the sides and kMargin / 2 at top and bottom, and then split
    // into two equal lines; for example, a 40-pixel row leaves 34 pixels, or 17 per line.
    const QRect inner = option.rect.adjusted(kMargin, kMargin / 2, -kMargin, -kMargin / 2);
    const int lineHeight = inner.height() / 2;
    const QRect first(inner.left(), inner.top(), inner.width(), lineHeight);
    const QRect second(inner.left(), inner.top() + lineHeight, inner.width(), lineHeight);

    painter->setFont(option.font);
    const QString date = index.data(listrole::ItemDate).toString();
    const QString tag = index.data(listrole::ItemTag).toString();
    // Each left field is narrowed by its right field's width plus a margin, so the title or link
    // is cut before it reaches the date or tag; the right field is drawn across the whole line
    // with right alignment.
    const int dateWidth = painter->fontMetrics().horizontalAdvance(date) + kMargin;
    const int tagWidth = painter->fontMetrics().horizontalAdvance(tag) + kMargin;
    drawField(painter, first.adjusted(0, 0, -dateWidth, 0), Qt::AlignLeft,
              index.data(listrole::ItemTitle).toString(), black);
    drawField(painter, first, Qt::AlignRight, date, lightGrey);
    drawField(painter, second.adjusted(0, 0, -tagWidth, 0), Qt::AlignLeft, index.data(listrole::ItemUrl).toString(),
              grey);
    drawField(painter, second, Qt::AlignRight, tag, lightGrey);
    // Pairs with the save above so the pen and font set here do not reach the next item the view
    // paints.
    painter->restore();
}

QSize ItemCellView::sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    const QFontMetrics metrics(option.font);
    const int first = metrics.horizontalAdvance(index.data(listrole::ItemTitle).toString())
                      + metrics.horizontalAdvance(index.data(listrole::ItemDate).toString());
    const int second = metrics.horizontalAdvance(index.data(listrole::ItemUrl).toString())
                       + metrics.horizontalAdvance(index.data(listrole::ItemTag).toString());
    // Width is the wider line's two texts plus three margins (left, gap, right); height is two
    // font lines plus kMargin for the two half-margin insets used in paint.
    return {qMax(first, second) + 3 * kMargin, 2 * metrics.height() + kMargin};
}

} // namespace keft
