#pragma once
// Twips, the unit of the board's stored window positions: 15 twips are one
// pixel at 96 dpi.
#include <QRect>
#include <cmath>

constexpr int TwipsPerPixel = 15;

constexpr int twipsToPx(int twips)
{
    // Round to the nearest pixel, halves away from zero.
    return twips >= 0 ? (twips + TwipsPerPixel / 2) / TwipsPerPixel
                      : -((-twips + TwipsPerPixel / 2) / TwipsPerPixel);
}

constexpr int pxToTwips(int px) { return px * TwipsPerPixel; }

inline QRect twipsRect(int x, int y, int width, int height)
{
    return QRect(twipsToPx(x), twipsToPx(y), twipsToPx(width), twipsToPx(height));
}
