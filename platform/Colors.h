#pragma once
// Colours as the board stores them: a 32-bit 0x00BBGGRR value (red in the
// low byte).
#include <QColor>
#include <cstdint>

constexpr int32_t rgbValue(int red, int green, int blue) { return (blue << 16) | (green << 8) | red; }

inline QColor toQColor(int32_t bgr) { return QColor(bgr & 0xFF, (bgr >> 8) & 0xFF, (bgr >> 16) & 0xFF); }

inline int32_t fromQColor(const QColor& c) { return rgbValue(c.red(), c.green(), c.blue()); }
