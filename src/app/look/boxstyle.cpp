/*
 * Builds the fixed colours and line settings of each kind of gradient box, plus the per-kind flags
 * a painter reads alongside them. boxPreset starts from default-constructed fields and overrides
 * some of them for each kind. Green and pink share one builder whose result also depends on the
 * screen's pixel ratio.
 */
#include "app/look/boxstyle.h"

namespace keft {

namespace {

// Channels are fractions from 0 to 1; alpha defaults to opaque.
QColor rgb(float r, float g, float b, float a = 1.0f)
{
    return QColor::fromRgbF(r, g, b, a);
}

// A grey with the same level on all three channels, so white(0.226f) is a dark grey despite the
// name.
QColor white(float level, float a = 1.0f)
{
    return QColor::fromRgbF(level, level, level, a);
}

// Compared in single precision, as the backing scale factor is.
bool isScaleOne(qreal devicePixelRatio)
{
    // Only a ratio of exactly 1 after rounding to float counts; 1.5 or 2 take the high-resolution
    // branch.
    return float(devicePixelRatio) == 1.0f;
}

BoxStyle greenOrPink(QColor start, QColor end, qreal devicePixelRatio)
{
    BoxStyle s;
    s.fillStartingColor = start;
    s.fillEndingColor = end;
    s.fillColor = rgb(0.514f, 0.568f, 0.617f);
    // At scale 1 both borders share one translucent grey and the insets are fainter; above it the
    // top border is opaque and darker, and the bottom one is nearly white.
    const bool one = isScaleOne(devicePixelRatio);
    s.topBorderColor = one ? white(0.226f, 0.7f) : white(0.126f);
    s.bottomBorderColor = one ? white(0.226f, 0.7f) : white(0.926f, 0.8f);
    s.topInsetAlpha = one ? 0.6f : 1.0f;
    s.bottomInsetAlpha = one ? 0.2f : 0.6f;
    s.hasTopBorder = s.hasBottomBorder = s.hasGradient = true;
    return s;
}

} // namespace

BoxStyle boxPreset(BoxKind kind, qreal devicePixelRatio)
{
    BoxStyle s;
    // Every kind starts with both inset alphas at 0.6; Black overrides them with 0, and Green and
    // Pink return a style of their own.
    s.topInsetAlpha = s.bottomInsetAlpha = 0.6f;
    switch (kind) {
    case BoxKind::Sheet:
        s.fillStartingColor = rgb(0.993f, 0.994f, 0.993f);
        s.fillEndingColor = white(0.741f);
        s.fillColor = rgb(0.979f, 0.979f, 0.979f, 0.7f);
        s.topBorderColor = s.bottomBorderColor = white(0.226f);
        s.hasFillColor = true;
        break;
    case BoxKind::TableCell:
        s.fillStartingColor = rgb(0.933f, 0.934f, 0.933f, 0.2f);
        s.fillEndingColor = s.fillColor = white(0.741f, 0.2f);
        s.topBorderColor = s.bottomBorderColor = white(0.226f, 0.2f);
        s.hasTopBorder = s.hasBottomBorder = s.hasGradient = true;
        break;
    case BoxKind::Welcome:
        s.fillStartingColor = rgb(0.933f, 0.934f, 0.933f);
        s.fillEndingColor = white(0.741f);
        s.fillColor = white(0.741f, 0.7f);
        s.topBorderColor = s.bottomBorderColor = white(0.226f, 0.7f);
        s.hasTopBorder = s.hasGradient = true;
        break;
    case BoxKind::Black:
        s.fillStartingColor = rgb(0.676f, 0.722f, 0.765f);
        s.fillEndingColor = rgb(0.514f, 0.568f, 0.617f);
        s.fillColor = Qt::black;
        s.topBorderColor = s.bottomBorderColor = white(0.226f);
        s.topInsetAlpha = s.bottomInsetAlpha = 0.0f;
        s.hasFillColor = true;
        break;
    case BoxKind::Green:
        // Green and Pink return early, so devicePixelRatio matters only for these two kinds.
        return greenOrPink(rgb(0.765f, 0.831f, 0.768f), rgb(0.818f, 0.87f, 0.82f), devicePixelRatio);
    case BoxKind::Pink:
        // Pink passes the same colour as start and end, so its gradient is flat.
        return greenOrPink(rgb(0.745f, 0.749f, 0.745f), rgb(0.745f, 0.749f, 0.745f), devicePixelRatio);
    }
    return s;
}

bool isFlipped(BoxKind kind)
{
    return kind == BoxKind::Black;
}

// Any kind not listed, Sheet, TableCell and Black among them, gets 0, which means no noise.
qreal noiseFraction(BoxKind kind)
{
    switch (kind) {
    case BoxKind::Welcome:
        return 0.3;
    case BoxKind::Green:
    case BoxKind::Pink:
        return 0.035;
    default:
        return 0;
    }
}

// These are the same two kinds whose preset depends on the pixel ratio.
bool hasHighResolutionLook(BoxKind kind)
{
    return kind == BoxKind::Green || kind == BoxKind::Pink;
}

} // namespace keft
