/*
 * Paints each items-table cell as one line of text copied from a cache of pre-drawn pixmaps.
 * paint() draws the selection panel when the row is selected and picks the text colour from the
 * model or the palette. It then asks drawn() for the text, cut to the cell's inner width, and
 * places the pixmap left or right and centred vertically. drawn() keys its cache by text, colour
 * and width, and empties the whole cache when the font or the device pixel ratio changes, or when
 * it has grown past its limit. The focused cell gets a plain one-pixel frame in the highlight
 * colour.
 */
#include "app/mainwindow/itemstabledelegate.h"

#include <QApplication>
#include <QFontMetrics>
#include <QPainter>

namespace keft {

namespace {

// Enough for the rows of several screens; beyond it the pictures start afresh.
constexpr qsizetype kMaximumTexts = 4000;

} // namespace

const QPixmap &ItemsTableDelegate::drawn(const QString &text, const QFont &font, const QColor &color, int width,
                                         qreal scale) const
{
    // The key holds neither font nor scale, so a change of either must empty the cache. The size
    // test runs before the insert, so the hash holds at most kMaximumTexts + 1 pictures, and it is
    // cleared whole rather than entry by entry.
    if (font != m_font || scale != m_scale || m_texts.size() > kMaximumTexts) {
        m_texts.clear();
        m_font = font;
        m_scale = scale;
    }
    // The NUL characters keep the three parts apart, so a text that ends in digits cannot run into
    // the colour or the width. Example: "Tax" in opaque black at width 80 gives "Tax", NUL,
    // "ff000000", NUL, "80".
    const QString key = text + QChar(0) + QString::number(color.rgba(), 16) + QChar(0) + QString::number(width);
    auto found = m_texts.constFind(key);
    if (found != m_texts.cend())
        return *found;
    const QFontMetrics metrics(font);
    // The text is elided only when it does not fit, so a fitting text is drawn exactly as given.
    const QString shown = metrics.horizontalAdvance(text) > width ? metrics.elidedText(text, Qt::ElideRight, width)
                                                                  : text;
    // qMax keeps the width at least one pixel, so the pixmap below is never null.
    const QSize size(qMax(1, metrics.horizontalAdvance(shown) + 1), metrics.height());
    // The buffer is in device pixels and tagged with the ratio. At scale 2, a 40×16 text gets an
    // 80×32 buffer that still paints as 40×16 logical pixels.
    QPixmap picture(size * scale);
    picture.setDevicePixelRatio(scale);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    painter.setFont(font);
    painter.setPen(color);
    painter.drawText(QRect(QPoint(0, 0), size), Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, shown);
    // Returns a reference into the hash. A later insert or clear may move or drop the entry, so
    // the caller draws the pixmap before asking for another text.
    return *m_texts.insert(key, picture);
}

void ItemsTableDelegate::paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    const QWidget *widget = option.widget;
    QStyle *style = widget ? widget->style() : QApplication::style();
    // The view has drawn the row's background; the item's own is the selection's.
    if (option.state & QStyle::State_Selected) {
        // The copy carries the index and HasDisplay so the style paints its selected item panel as
        // it would for a text cell.
        QStyleOptionViewItem selected = option;
        selected.index = index;
        selected.features |= QStyleOptionViewItem::HasDisplay;
        style->drawPrimitive(QStyle::PE_PanelItemViewItem, &selected, painter, widget);
    }

    QString text = index.data(Qt::DisplayRole).toString();
    // Cells show one line, so line breaks in the model's text would otherwise be cut by
    // TextSingleLine.
    text.replace(QLatin1Char('\n'), QLatin1Char(' '));
    const Qt::Alignment alignment = Qt::Alignment(index.data(Qt::TextAlignmentRole).toInt());
    // One pixel more than the style's focus margin on each side, so the text never touches the
    // focus frame.
    const int margin = style->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, widget) + 1;
    const QRect area = option.rect.adjusted(margin, 0, -margin, 0);
    if (!text.isEmpty() && area.width() > 0) {
        // Disabled takes precedence: a disabled table in an active window still uses the Disabled
        // colours.
        const QPalette::ColorGroup group = !(option.state & QStyle::State_Enabled) ? QPalette::Disabled
                                           : option.state & QStyle::State_Active   ? QPalette::Normal
                                                                                   : QPalette::Inactive;
        const QVariant own = index.data(Qt::ForegroundRole);
        // On selected rows the model's own colour is ignored, so the text stays readable on the
        // highlight.
        const QColor color = own.canConvert<QColor>() && !(option.state & QStyle::State_Selected)
                                 ? own.value<QColor>()
                                 : option.palette.color(group, option.state & QStyle::State_Selected
                                                                   ? QPalette::HighlightedText
                                                                   : QPalette::Text);
        // The painter's device ratio sets the pixmap's scale, so the same text on screens of
        // different density is cached separately.
        const QPixmap &picture = drawn(text, option.font, color, area.width(), painter->device()->devicePixelRatio());
        const QSize size = picture.deviceIndependentSize().toSize();
        // right() is the last pixel inside the area, hence the + 1. With left 4 and width 100,
        // right is 103, and a 30-wide picture lands at x 74, flush with the edge.
        const int x = alignment & Qt::AlignRight ? area.right() + 1 - size.width() : area.left();
        // Integer halving centres the picture; an odd leftover pixel goes below the text.
        const int y = area.top() + (area.height() - size.height()) / 2;
        painter->drawPixmap(x, y, picture);
    }
    // The current cell of the focused table, framed in the selection's colour: the style's own rounded frame costs
    // more than the rest of the row.
    if (option.state & QStyle::State_HasFocus) {
        painter->save();
        painter->setRenderHint(QPainter::Antialiasing, false);
        painter->setPen(option.palette.color(QPalette::Highlight));
        painter->setBrush(Qt::NoBrush);
        // The rectangle is shrunk by one so the one-pixel pen stays inside the cell.
        painter->drawRect(option.rect.adjusted(0, 0, -1, -1));
        painter->restore();
    }
}

} // namespace keft
