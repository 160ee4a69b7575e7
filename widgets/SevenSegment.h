#pragma once
// Our seven-segment faces for the digit cells. One table gives the lit
// segments of each character; each style is one set of segment shapes,
// scaled to the glyph box (width per position x height of the cell). Every
// glyph of a face has the same box, and "8" lights every segment, so a lit
// character covers the dim "8" below it exactly.
#include <QColor>
#include <QPainterPath>
#include <QPointF>
#include <QSizeF>

#include <array>
#include <cstdint>

class QPainter;

namespace sevenseg {

// Segments in the usual lettering: a top, b upper right, c lower right,
// d bottom, e lower left, f upper left, g middle. Bit i is segment i.
enum Segment : int { A, B, C, D, E, F, G, SegmentCount };
using Segments = uint8_t;
constexpr Segments AllSegments = (1 << SegmentCount) - 1;

// The segments that show c; characters seven segments cannot show light
// nothing, like a blank.
Segments segmentsOf(QChar c);

// The faces A, B and C; the number is the fare cell's stored digit style.
enum class Style : int16_t {
    Slanted = 0,  // A: hexagonal segments leaning right
    Upright = 1,  // B: hexagonal segments, upright
    Rounded = 2,  // C: thin bars with round ends
};

// The face a style draws with: a number outside the three draws Slanted.
Style drawnStyle(Style style);

class Face {
public:
    Face(Style style, bool bold, QSizeF glyphBox);

    QSizeF glyphBox() const { return box_; }
    // Paints the lit segments of c, the glyph box's top-left at origin.
    void drawChar(QPainter& painter, QPointF origin, QChar c, const QColor& color) const;
    void drawSegments(QPainter& painter, QPointF origin, Segments lit, const QColor& color) const;
    // The centre of one segment of the glyph whose box starts at origin.
    QPointF segmentCentre(Segment segment, QPointF origin) const;

private:
    QSizeF box_;
    std::array<QPainterPath, SegmentCount> shapes_;
    std::array<QPointF, SegmentCount> centres_;
};

}  // namespace sevenseg
