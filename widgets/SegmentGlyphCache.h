#pragma once
// Painted seven-segment glyphs, kept for reuse. A board redraws its 72
// cells at every stop with a handful of faces, colours and characters, so
// each glyph is painted with antialiasing once and then only copied.
#include "widgets/SevenSegment.h"

#include <QImage>
#include <QPoint>
#include <QSize>

namespace sevenseg {

struct PaintedGlyph {
    const QImage* image;  // premultiplied, transparent where no segment is
    QPoint offset;        // where the image's top-left lies from the glyph box's
};

// The glyph of the lit segments in a face of style and boldness scaled to
// box, painted in color. The image stays valid until the next call.
PaintedGlyph paintedGlyph(Style style, bool bold, QSize box, Segments lit, QRgb color);

}  // namespace sevenseg
