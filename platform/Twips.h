#pragma once
// Twips, the unit of the board's stored window positions: 15 twips are one
// pixel at 96 dpi.
#include <QRect>
#include <cmath>
#include <cstdint>

constexpr int kTwipsPerPixel = 15;

constexpr int twipsToPx(int twips)
{
    // Round to the nearest pixel, halves away from zero; 64-bit so that any
    // stored value, however damaged, converts without overflow.
    const long long t = twips;
    return static_cast<int>(t >= 0 ? (t + kTwipsPerPixel / 2) / kTwipsPerPixel
                                   : -((-t + kTwipsPerPixel / 2) / kTwipsPerPixel));
}

constexpr int pxToTwips(int px) { return px * kTwipsPerPixel; }

// A stored window position in pixels. A damaged settings file may hold any
// number: positions beyond 2^28 twips (some 18 million pixels) are taken
// as that far, so that no geometry sum overflows.
constexpr int storedPositionToPx(int32_t twips)
{
    constexpr int32_t limit = 1 << 28;
    return twipsToPx(twips < -limit ? -limit : twips > limit ? limit : twips);
}

// The twips to store for a window edge at px that was restored from the
// stored twips restored: those very twips while the window stands where
// they put it, so that a value no pixel gives (not a multiple of 15, or
// beyond the bound above) comes back as it was; else px in twips.
constexpr int32_t twipsToStore(int px, int32_t restored)
{
    return storedPositionToPx(restored) == px ? restored : pxToTwips(px);
}

inline QRect twipsRect(int x, int y, int width, int height)
{
    return QRect(twipsToPx(x), twipsToPx(y), twipsToPx(width), twipsToPx(height));
}
