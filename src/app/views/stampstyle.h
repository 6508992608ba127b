#pragma once

#include <QRectF>
#include <QRgb>

#include <array>

namespace keft::stamp {

// The look of the six stamps, shared by the artwork generator (tools/makeimages.cpp), which paints the frames
// into resources/images, and by the code that writes the translated word into a large stamp's frame.
// Index: 0 created, 1 sent, 2 overdue, 3 paid, 4 partly paid, 5 quote.
struct Style
{
    QRgb ink;      // the stamp's colour
    double angle;  // rotation of the large stamp, degrees clockwise
};

inline constexpr std::array<Style, 6> kStyles{{
    {qRgb(0x5a, 0x67, 0x78), -6.0},
    {qRgb(0x1d, 0x5f, 0xc4), -4.0},
    {qRgb(0xc6, 0x28, 0x28), -7.0},
    {qRgb(0x2e, 0x7d, 0x32), -5.0},
    {qRgb(0xd9, 0x77, 0x06), -6.0},
    {qRgb(0x6a, 0x3f, 0xb5), -4.0},
}};

// Large stamp: image size in points, and the rounded frame inside it before rotation.
inline constexpr double kLargeWidth = 180;
inline constexpr double kLargeHeight = 72;
inline constexpr QRectF kLargeFrame{14, 12, 152, 48};
inline constexpr double kLargeCornerRadius = 9;
// Where the word goes inside the unrotated frame.
inline constexpr QRectF kLargeWordArea{24, 18, 132, 36};

// Small stamp of a list row, in points.
inline constexpr int kSmallSize = 32;

} // namespace keft::stamp
