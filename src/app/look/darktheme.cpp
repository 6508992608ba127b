/*
 * Adapts colours designed for a light theme to the desktop palette. Each function first asks
 * isDarkPalette about the window colour. Only in a dark theme does it swap a light background, or
 * a dark foreground, for a palette colour.
 */
#include "app/look/darktheme.h"

namespace keft {

bool isDarkPalette(const QPalette &palette)
{
    return palette.color(QPalette::Window).lightnessF() < 0.5;
}

QColor backgroundForTheme(const QColor &fixed, const QPalette &palette, QPalette::ColorRole role)
{
    // An invalid colour passes through unchanged. For example, in a dark palette a fill of
    // lightness 0.97 takes the role's colour at its own alpha, while one of 0.3 stays as it is.
    if (!fixed.isValid() || !isDarkPalette(palette) || fixed.lightnessF() < 0.5)
        return fixed;
    QColor themed = palette.color(role);
    themed.setAlphaF(fixed.alphaF());
    return themed;
}

QColor foregroundForTheme(const QColor &fixed, const QPalette &palette)
{
    if (!isDarkPalette(palette) || fixed.lightnessF() >= 0.5)
        return fixed;
    return palette.color(QPalette::WindowText);
}

QColor insetForTheme(float alpha, const QPalette &palette)
{
    return QColor::fromRgbF(1, 1, 1, isDarkPalette(palette) ? alpha / 10 : alpha);
}

} // namespace keft
