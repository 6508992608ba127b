#pragma once

#include <QColor>

namespace keft {

// The fixed look of a gradient box: its fill, its one-pixel border lines and the white inset lines inside them.
// "Top" and "bottom" name the unflipped and the flipped side of the line drawing.
struct BoxStyle
{
    QColor fillStartingColor; // at the minimum-y edge
    QColor fillEndingColor;   // at the maximum-y edge
    QColor fillColor;
    QColor topBorderColor;
    QColor bottomBorderColor;
    float topInsetAlpha = 0;
    float bottomInsetAlpha = 0;
    bool hasTopBorder = false;
    bool hasBottomBorder = false;
    bool hasGradient = false;
    bool hasFillColor = false;
};

enum class BoxKind { Sheet, TableCell, Welcome, Black, Green, Pink };

// The preset of a kind; green and pink boxes differ between a scale-1 screen and a high-resolution one.
BoxStyle boxPreset(BoxKind kind, qreal devicePixelRatio);

bool isFlipped(BoxKind kind);
// The opacity of the noise over the box; 0 for none.
qreal noiseFraction(BoxKind kind);
// Green and pink boxes: drawn with their own fixed lines on high-resolution screens.
bool hasHighResolutionLook(BoxKind kind);

} // namespace keft
