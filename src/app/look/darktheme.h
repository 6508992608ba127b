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

// The white inset line along a box's edge with `alpha`. On a dark background white at that strength would glare
// (a bright line around every row), so a dark theme draws it at a tenth of it.
QColor insetForTheme(float alpha, const QPalette &palette);

} // namespace keft
