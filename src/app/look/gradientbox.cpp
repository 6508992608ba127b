#include "app/look/gradientbox.h"

#include "app/look/darktheme.h"
#include "app/look/noisetile.h"
#include "app/look/pixelline.h"

#include <QLinearGradient>
#include <QPainter>

namespace keft {

namespace {

bool operator==(const BoxStyle &a, const BoxStyle &b)
{
    return a.fillStartingColor == b.fillStartingColor && a.fillEndingColor == b.fillEndingColor
        && a.fillColor == b.fillColor && a.topBorderColor == b.topBorderColor
        && a.bottomBorderColor == b.bottomBorderColor && a.topInsetAlpha == b.topInsetAlpha
        && a.bottomInsetAlpha == b.bottomInsetAlpha && a.hasTopBorder == b.hasTopBorder
        && a.hasBottomBorder == b.hasBottomBorder && a.hasGradient == b.hasGradient
        && a.hasFillColor == b.hasFillColor;
}

QColor whiteWithAlpha(float alpha)
{
    return QColor::fromRgbF(1, 1, 1, alpha);
}

} // namespace

GradientBox::GradientBox(BoxKind kind, QWidget *parent)
    : QWidget(parent)
    , m_kind(kind)
    , m_style(boxPreset(kind, devicePixelRatioF()))
    , m_presetScale(devicePixelRatioF())
{
}

void GradientBox::setBoxStyle(const BoxStyle &style)
{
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
        m_presetScale = scale;
        m_style = boxPreset(m_kind, scale);
    }
    BoxStyle style = m_style;
    const QPalette &pal = palette();
    style.fillStartingColor = backgroundForTheme(style.fillStartingColor, pal);
    style.fillEndingColor = backgroundForTheme(style.fillEndingColor, pal);
    style.fillColor = backgroundForTheme(style.fillColor, pal);

    if (hasHighResolutionLook(m_kind) && float(scale) != 1.0f)
        paintHighResolution(painter, style, scale);
    else
        paintBox(painter, style, scale);
    if (const qreal fraction = noiseFraction(m_kind))
        drawNoise(painter, rect(), fraction);
}

void GradientBox::paintGradient(QPainter &painter, const BoxStyle &style)
{
    // The starting colour lies along the minimum-y edge: the bottom of an unflipped view.
    const bool flipped = isFlipped(m_kind);
    QLinearGradient gradient(0, flipped ? 0 : height(), 0, flipped ? height() : 0);
    gradient.setColorAt(0, style.fillStartingColor);
    gradient.setColorAt(1, style.fillEndingColor);
    painter.fillRect(rect(), gradient);
}

void GradientBox::paintBox(QPainter &painter, const BoxStyle &style, qreal scale)
{
    if (style.hasGradient)
        paintGradient(painter, style);
    else if (style.hasFillColor)
        painter.fillRect(rect(), style.fillColor);

    const LineCanvas canvas{QRectF(rect()), scale, isFlipped(m_kind)};
    // Green and pink boxes draw their inset lines on the opposite sides of their borders.
    const bool swapInsets = hasHighResolutionLook(m_kind);
    const auto edge = [&](bool hasBorder, const QColor &border, float insetAlpha, bool borderFlip, bool insetFlip) {
        if (hasBorder && border.isValid())
            drawPixelLine(painter, border, 0, 0, canvas, true, borderFlip);
        drawPixelLine(painter, whiteWithAlpha(insetAlpha), hasBorder ? 1 : 0, 0, canvas, true, insetFlip);
    };
    edge(style.hasTopBorder, style.topBorderColor, style.topInsetAlpha, false, swapInsets);
    edge(style.hasBottomBorder, style.bottomBorderColor, style.bottomInsetAlpha, true, !swapInsets);
}

void GradientBox::paintHighResolution(QPainter &painter, const BoxStyle &style, qreal scale)
{
    paintGradient(painter, style);
    const LineCanvas canvas{QRectF(rect()), scale, isFlipped(m_kind)};
    const QColor darkGrey = QColor::fromRgbF(1.0f / 3, 1.0f / 3, 1.0f / 3);
    QColor faintDarkGrey = darkGrey;
    faintDarkGrey.setAlphaF(0.9f);
    drawPixelLine(painter, Qt::white, 1, 0, canvas, true, true);
    drawPixelLine(painter, darkGrey, 0, 0, canvas, true, true);
    drawPixelLine(painter, faintDarkGrey, 0, 0, canvas, true, false);
}

} // namespace keft
