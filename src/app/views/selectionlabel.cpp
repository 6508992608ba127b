/*
 * Draws a one-line label whose font shrinks by whole points until the text fits the widget's
 * width. paintEvent takes the size from fittedPointSize, places the text by its alignment, and
 * draws the backdrop and white text when selected. Each setter repaints the widget. setText also
 * calls updateGeometry, because sizeHint depends on the text.
 */
#include "app/views/selectionlabel.h"

#include <QFontMetricsF>
#include <QPainter>

namespace keft {

namespace {

// The font is taken by value so the size change stays local to this call.
double textWidth(const QString &text, QFont font, double pointSize)
{
    font.setPointSizeF(pointSize);
    return QFontMetricsF(font).horizontalAdvance(text);
}

} // namespace

ZKPDFSelectionTextFieldCell::ZKPDFSelectionTextFieldCell(QWidget *parent)
    : QWidget(parent)
{
}

void ZKPDFSelectionTextFieldCell::setText(const QString &text)
{
    m_text = text;
    setAccessibleName(text);
    updateGeometry();
    update();
}

void ZKPDFSelectionTextFieldCell::setAlignment(Qt::Alignment alignment)
{
    m_alignment = alignment;
    update();
}

void ZKPDFSelectionTextFieldCell::setSelected(bool selected)
{
    m_selected = selected;
    update();
}

// Returns the font's own size, which may be fractional, when the text already fits or the size is
// below 2. Otherwise it steps down one point at a time from the whole part; for 12.5 the tries are
// 11, 10 and so on. It stops at the first size that fits, or at 1 when even 2 is too wide.
double ZKPDFSelectionTextFieldCell::fittedPointSize(const QString &text, const QFont &font, double width)
{
    double size = font.pointSizeF();
    if (textWidth(text, font, size) <= width || int(size) < 2)
        return size;
    int whole = int(size);
    do
        --whole;
    while (textWidth(text, font, whole) > width && whole >= 2);
    return whole;
}

QColor ZKPDFSelectionTextFieldCell::backdropColor()
{
    return QColor::fromRgbF(0.666f, 0.666f, 0.666f);
}

QSize ZKPDFSelectionTextFieldCell::sizeHint() const
{
    const QFontMetrics metrics(font());
    // Adds 6 pixels of width and 2 of height around the text measured at the unshrunk font.
    return {metrics.horizontalAdvance(m_text) + 6, metrics.height() + 2};
}

void ZKPDFSelectionTextFieldCell::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    QFont drawn = font();
    drawn.setPointSizeF(fittedPointSize(m_text, font(), width()));
    const QFontMetricsF metrics(drawn);
    const double w = metrics.horizontalAdvance(m_text);
    const double h = metrics.height();
    // Centres the line vertically by the font height; the baseline is then y plus the ascent.
    const double y = height() / 2.0 - h / 2;
    double x = 0;
    // Left is the default at x = 0; when both flags are set, right wins over centre.
    if (m_alignment & Qt::AlignRight)
        x = width() - w;
    else if (m_alignment & Qt::AlignHCenter)
        x = width() / 2.0 - w / 2;

    // The backdrop is drawn only for centred text. It reaches 3 pixels past the text on each side
    // and starts 2 pixels below the line's top.
    if (m_selected && (m_alignment & Qt::AlignHCenter)) {
        painter.setPen(Qt::NoPen);
        painter.setBrush(backdropColor());
        painter.drawRoundedRect(QRectF(x - 3, y + 2, w + 6, height() - 2), 3, 3);
    }
    painter.setFont(drawn);
    // Unselected text uses the palette's Disabled text colour.
    painter.setPen(m_selected ? QColor(Qt::white) : palette().color(QPalette::Disabled, QPalette::Text));
    painter.drawText(QPointF(x, y + metrics.ascent()), m_text);
}

} // namespace keft
