/*
 * Draws the fixed box looks and keeps them in step with the theme and the screen's scale. paintBox
 * is the one drawing path. It themes the three fill colours. Then it draws either the
 * high-resolution lines over a gradient, or the style's own gradient or flat fill with its border
 * and inset lines, and finally any noise. boxPixmap caches paintBox's output per kind, size, scale
 * and window colour. GradientBox holds a style copied from boxPreset and repaints through
 * paintBox. placeBoxBehind adds a GradientBox to a host, together with an event filter that keeps
 * it sized under the host's contents.
 */
#include "app/look/gradientbox.h"

#include "app/look/darktheme.h"
#include "app/look/noisetile.h"
#include "app/look/pixelline.h"

#include <QEvent>
#include <QLinearGradient>
#include <QPainter>
#include <QPixmapCache>

namespace keft {

namespace {

// Compares every field so that setBoxStyle can skip a repaint when nothing changed; a field added
// to BoxStyle but not here would not cause a redraw.
bool operator==(const BoxStyle &a, const BoxStyle &b)
{
    return a.fillStartingColor == b.fillStartingColor && a.fillEndingColor == b.fillEndingColor
        && a.fillColor == b.fillColor && a.topBorderColor == b.topBorderColor
        && a.bottomBorderColor == b.bottomBorderColor && a.topInsetAlpha == b.topInsetAlpha
        && a.bottomInsetAlpha == b.bottomInsetAlpha && a.hasTopBorder == b.hasTopBorder
        && a.hasBottomBorder == b.hasBottomBorder && a.hasGradient == b.hasGradient
        && a.hasFillColor == b.hasFillColor;
}

void paintGradient(QPainter &painter, const QRect &rect, BoxKind kind, const BoxStyle &style)
{
    // The starting colour lies along the minimum-y edge: the bottom of an unflipped view.
    const bool flipped = isFlipped(kind);
    // The +1 makes the gradient reach past the last pixel row. For a rect 40 high from y 0, an
    // unflipped box runs from y 40 (starting colour) up to y 0 (ending colour).
    QLinearGradient gradient(0, flipped ? rect.top() : rect.bottom() + 1, 0, flipped ? rect.bottom() + 1 : rect.top());
    gradient.setColorAt(0, style.fillStartingColor);
    gradient.setColorAt(1, style.fillEndingColor);
    painter.fillRect(rect, gradient);
}

void paintLines(QPainter &painter, const QRect &rect, BoxKind kind, const BoxStyle &style, const QPalette &palette,
                qreal scale)
{
    // One canvas serves both edges; its flipped flag decides whether position 0 is the widget's
    // top or its bottom row.
    const LineCanvas canvas{QRectF(rect), scale, isFlipped(kind)};
    // Green and pink boxes draw their inset lines on the opposite sides of their borders.
    const bool swapInsets = hasHighResolutionLook(kind);
    // A valid border takes the outermost row, and the inset line moves one row inward. Without a
    // border the inset line takes the outermost row itself.
    const auto edge = [&](bool hasBorder, const QColor &border, float insetAlpha, bool borderFlip, bool insetFlip) {
        if (hasBorder && border.isValid())
            drawPixelLine(painter, border, 0, 0, canvas, true, borderFlip);
        // The inset line is drawn whether or not there is a border; insetForTheme cuts its alpha
        // to a tenth in a dark theme.
        drawPixelLine(painter, insetForTheme(insetAlpha, palette), hasBorder ? 1 : 0, 0, canvas, true, insetFlip);
    };
    // The top edge counts its border from the minimum-y edge. The bottom edge passes the opposite
    // flip, so it counts from the far edge.
    edge(style.hasTopBorder, style.topBorderColor, style.topInsetAlpha, false, swapInsets);
    edge(style.hasBottomBorder, style.bottomBorderColor, style.bottomInsetAlpha, true, !swapInsets);
}

void paintHighResolutionLines(QPainter &painter, const QRect &rect, BoxKind kind, qreal scale)
{
    const LineCanvas canvas{QRectF(rect), scale, isFlipped(kind)};
    // These lines ignore the style's border and inset settings. The flipped end gets a white row
    // one pixel in and dark grey at the outermost row; the other end gets dark grey at 0.9 alpha.
    const QColor darkGrey = QColor::fromRgbF(1.0f / 3, 1.0f / 3, 1.0f / 3);
    QColor faintDarkGrey = darkGrey;
    faintDarkGrey.setAlphaF(0.9f);
    drawPixelLine(painter, Qt::white, 1, 0, canvas, true, true);
    drawPixelLine(painter, darkGrey, 0, 0, canvas, true, true);
    drawPixelLine(painter, faintDarkGrey, 0, 0, canvas, true, false);
}

// Keeps a box over its host's contents.
class BoxBehind : public QObject
{
public:
    // The filter is parented to the box, so it is deleted with the box. follow runs at once, so
    // the box fits before the host's first resize.
    BoxBehind(GradientBox &box, QWidget &host, int margin)
        : QObject(&box)
        , m_box(box)
        , m_margin(margin)
    {
        host.installEventFilter(this);
        follow(host);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        // Only resizing and showing move the host's contents rect. Returning false lets the host
        // handle every event as usual.
        if (event->type() == QEvent::Resize || event->type() == QEvent::Show)
            follow(*static_cast<QWidget *>(watched));
        return false;
    }

private:
    void follow(QWidget &host)
    {
        // contentsRect leaves out a frame's lines, and the margin shrinks each side: a 200×100
        // contents rect with margin 4 becomes 192×92.
        m_box.setGeometry(host.contentsRect().adjusted(m_margin, m_margin, -m_margin, -m_margin));
        // Lowering again on every follow keeps the box beneath any sibling added since, so the
        // host's other children paint over it.
        m_box.lower();
    }

    GradientBox &m_box;
    int m_margin;
};

} // namespace

void paintBox(QPainter &painter, const QRect &rect, BoxKind kind, const BoxStyle &preset, const QPalette &palette,
              qreal scale)
{
    // A copy, so the caller's preset is not altered. Only the fill colours are themed; border
    // colours stay as designed.
    BoxStyle style = preset;
    style.fillStartingColor = backgroundForTheme(style.fillStartingColor, palette);
    style.fillEndingColor = backgroundForTheme(style.fillEndingColor, palette);
    style.fillColor = backgroundForTheme(style.fillColor, palette);

    // At scale 1 even the high-resolution kinds fall back to the style's own fill and lines.
    if (hasHighResolutionLook(kind) && float(scale) != 1.0f) {
        paintGradient(painter, rect, kind, style);
        paintHighResolutionLines(painter, rect, kind, scale);
    } else {
        if (style.hasGradient)
            paintGradient(painter, rect, kind, style);
        else if (style.hasFillColor)
            painter.fillRect(rect, style.fillColor);
        paintLines(painter, rect, kind, style, palette, scale);
    }
    // A fraction of 0 means the kind has no noise, so nothing is tiled.
    if (const qreal fraction = noiseFraction(kind))
        drawNoise(painter, rect, fraction);
}

QPixmap boxPixmap(BoxKind kind, const QSize &size, qreal scale, const QPalette &palette)
{
    // The window colour is part of the key, so after a theme switch a new pixmap is drawn rather
    // than one made for the other palette.
    const QString key = QStringLiteral("keft-box-%1-%2x%3-%4-%5")
                            .arg(int(kind))
                            .arg(size.width())
                            .arg(size.height())
                            .arg(scale)
                            .arg(palette.color(QPalette::Window).rgba());
    QPixmap pixmap;
    if (QPixmapCache::find(key, &pixmap))
        return pixmap;
    // Sized in device pixels and tagged with the ratio, so painting in logical units fills it:
    // 100×20 at scale 2 is 200×40 pixels.
    pixmap = QPixmap(size * scale);
    pixmap.setDevicePixelRatio(scale);
    pixmap.fill(Qt::transparent);
    {
        // The painter's scope ends before the pixmap is cached and returned, so painting on it has
        // finished.
        QPainter painter(&pixmap);
        // Always draws the preset for this scale; a style set on a GradientBox through setBoxStyle
        // plays no part here.
        paintBox(painter, QRect(QPoint(), size), kind, boxPreset(kind, scale), palette, scale);
    }
    QPixmapCache::insert(key, pixmap);
    return pixmap;
}

// m_presetScale records the scale the preset was built for; paint() compares the current scale
// against it.
GradientBox::GradientBox(BoxKind kind, QWidget *parent)
    : QWidget(parent)
    , m_kind(kind)
    , m_style(boxPreset(kind, devicePixelRatioF()))
    , m_presetScale(devicePixelRatioF())
{
}

void GradientBox::setBoxStyle(const BoxStyle &style)
{
    // Uses the field-wise operator== above; an identical style neither assigns nor schedules a
    // repaint.
    if (style == m_style)
        return;
    m_style = style;
    update();
}

void GradientBox::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    paint(painter, devicePixelRatioF());
}

void GradientBox::paint(QPainter &painter, qreal scale)
{
    // Moved to a screen of another scale: the scale-dependent presets follow.
    if (hasHighResolutionLook(m_kind) && float(scale) != float(m_presetScale)) {
        // For high-resolution kinds, a scale change replaces the current style with the preset,
        // including one set through setBoxStyle.
        m_presetScale = scale;
        m_style = boxPreset(m_kind, scale);
    }
    paintBox(painter, rect(), m_kind, m_style, palette(), scale);
}

GradientBox *placeBoxBehind(QWidget &host, BoxKind kind, int margin)
{
    // The host owns the box, and the box owns its BoxBehind filter.
    auto *box = new GradientBox(kind, &host);
    box->setObjectName(QStringLiteral("background"));
    box->setAttribute(Qt::WA_TransparentForMouseEvents);
    // With no focus, keyboard navigation passes over the box.
    box->setFocusPolicy(Qt::NoFocus);
    new BoxBehind(*box, host, margin);
    // A child created after its parent is already visible stays hidden until shown explicitly.
    box->show();
    return box;
}

} // namespace keft
