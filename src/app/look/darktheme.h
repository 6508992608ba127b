#pragma once

#include <QColor>
#include <QPalette>

namespace keft {

// Whether the desktop theme is dark: its window background is darker than mid grey.
bool isDarkPalette(const QPalette &palette);

// `fixed` in a light theme. In a dark theme the window text is light, so a light background would leave it
// unreadable and dark text would vanish: a light `fixed` background becomes the palette's `role` with its alpha, a
// dark `fixed` foreground the palette's window text.
QColor backgroundForTheme(const QColor &fixed, const QPalette &palette, QPalette::ColorRole role = QPalette::Window);
QColor foregroundForTheme(const QColor &fixed, const QPalette &palette);

} // namespace keft
