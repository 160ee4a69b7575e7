#pragma once
// Reading the stop-name strip back: which pixels of the strip image are lit
// dots, and where the dots of a glyph are expected.
#include "platform/Colors.h"
#include "platform/Cp932.h"
#include "widgets/DotGlyphs.h"
#include "widgets/StopNameStrip.h"

#include <QImage>
#include <QPoint>
#include <QSet>

using Dots = QSet<QPoint>;

// Every pixel of the strip in the dot colour.
inline Dots litDots(const StopNameStrip& strip)
{
    const QImage& img = strip.stripImage();
    const QRgb dot = toQColor(strip.foreColor()).rgb();
    Dots dots;
    for (int y = 0; y < img.height(); ++y) {
        for (int x = 0; x < img.width(); ++x) {
            if (img.pixel(x, y) == dot)
                dots.insert({x, y});
        }
    }
    return dots;
}

// The CP932 code of a text of one character (or one half-width byte).
inline uint16_t codeOf(const QString& character)
{
    const QByteArray b = cp932::encode(character);
    return b.size() == 1 ? uint8_t(b[0]) : uint16_t(uint8_t(b[0]) << 8 | uint8_t(b[1]));
}

// The dots of one character's glyph drawn in the scratch image at
// scratchOffset, on the strip with the piece's top-left dot at (X, Y): ink
// (i, j) at (X + 2i, Y + 2j), or at (X + 2j, Y + 2i) when turned.
inline Dots expectedDots(const QString& character, int X, int Y, dotglyphs::Face face = dotglyphs::Face::Gothic,
                         bool bold = false, QPoint scratchOffset = {}, bool swapped = false)
{
    const dotglyphs::Glyph& glyph = dotglyphs::glyph(face, bold, codeOf(character));
    Dots dots;
    for (int y = 0; y < 16; ++y) {
        for (int x = 0; x < glyph.width; ++x) {
            const int i = x + scratchOffset.x();
            const int j = y + scratchOffset.y();
            if (!glyph.ink(x, y) || i < 0 || i > 15 || j < 0 || j > 15)
                continue;
            dots.insert(swapped ? QPoint(X + 2 * j, Y + 2 * i) : QPoint(X + 2 * i, Y + 2 * j));
        }
    }
    return dots;
}
