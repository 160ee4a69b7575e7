#include "widgets/SevenSegment.h"

#include <QLineF>
#include <QPainter>
#include <QPainterPathStroker>
#include <QPolygonF>
#include <QTransform>

#include <algorithm>
#include <cmath>

namespace sevenseg {

namespace {

constexpr Segments bits(std::initializer_list<Segment> segments)
{
    Segments s = 0;
    for (Segment seg : segments)
        s |= Segments(1u << seg);
    return s;
}

struct CharSegments {
    char16_t ch;
    Segments lit;
};

// Digits, the minus sign and the letters seven segments can show. Where
// only one case can be shown, both cases map to it.
constexpr CharSegments charTable[] = {
    {u'0', bits({A, B, C, D, E, F})},
    {u'1', bits({B, C})},
    {u'2', bits({A, B, D, E, G})},
    {u'3', bits({A, B, C, D, G})},
    {u'4', bits({B, C, F, G})},
    {u'5', bits({A, C, D, F, G})},
    {u'6', bits({A, C, D, E, F, G})},
    {u'7', bits({A, B, C})},
    {u'8', AllSegments},
    {u'9', bits({A, B, C, D, F, G})},
    {u'-', bits({G})},
    {u'_', bits({D})},
    {u'=', bits({D, G})},
    {u'A', bits({A, B, C, E, F, G})},
    {u'a', bits({A, B, C, E, F, G})},
    {u'b', bits({C, D, E, F, G})},
    {u'B', bits({C, D, E, F, G})},
    {u'C', bits({A, D, E, F})},
    {u'c', bits({D, E, G})},
    {u'd', bits({B, C, D, E, G})},
    {u'D', bits({B, C, D, E, G})},
    {u'E', bits({A, D, E, F, G})},
    {u'e', bits({A, D, E, F, G})},
    {u'F', bits({A, E, F, G})},
    {u'f', bits({A, E, F, G})},
    {u'G', bits({A, C, D, E, F})},
    {u'g', bits({A, C, D, E, F})},
    {u'H', bits({B, C, E, F, G})},
    {u'h', bits({C, E, F, G})},
    {u'I', bits({E, F})},
    {u'i', bits({E})},
    {u'J', bits({B, C, D, E})},
    {u'j', bits({B, C, D})},
    {u'L', bits({D, E, F})},
    {u'l', bits({D, E, F})},
    {u'n', bits({C, E, G})},
    {u'N', bits({C, E, G})},
    {u'o', bits({C, D, E, G})},
    {u'O', bits({A, B, C, D, E, F})},
    {u'P', bits({A, B, E, F, G})},
    {u'p', bits({A, B, E, F, G})},
    {u'q', bits({A, B, C, F, G})},
    {u'Q', bits({A, B, C, F, G})},
    {u'r', bits({E, G})},
    {u'R', bits({E, G})},
    {u'S', bits({A, C, D, F, G})},
    {u's', bits({A, C, D, F, G})},
    {u't', bits({D, E, F, G})},
    {u'T', bits({D, E, F, G})},
    {u'U', bits({B, C, D, E, F})},
    {u'u', bits({C, D, E})},
    {u'y', bits({B, C, D, F, G})},
    {u'Y', bits({B, C, D, F, G})},
};

// Proportions of a glyph, as fractions of the glyph box.
struct Metrics {
    qreal marginX;    // of the width, each side: the gap between positions
    qreal marginY;    // of the height, top and bottom
    qreal thickness;  // of the width, for regular segments
    qreal boldScale;  // bold segments are this much thicker
    qreal gap;        // of the width, between neighbouring segments
    qreal slant;      // horizontal lean per unit of height
    bool rounded;     // bars with round ends instead of pointed hexagons
};

constexpr Metrics metricsOf(Style style)
{
    switch (style) {
    case Style::Upright:
        return {0.12, 0.10, 0.14, 1.35, 0.06, 0.00, false};
    case Style::Rounded:
        return {0.14, 0.10, 0.10, 1.40, 0.07, 0.00, true};
    case Style::Slanted:
        break;
    }
    return {0.09, 0.10, 0.14, 1.35, 0.06, 0.10, false};
}

// A pointed bar from p to q: a hexagon whose tips lie on the line.
QPainterPath hexagonBar(QPointF p, QPointF q, qreal halfThickness)
{
    const QLineF line(p, q);
    const QPointF along = QPointF(line.dx(), line.dy()) / line.length() * halfThickness;
    const QPointF across(-along.y(), along.x());
    QPainterPath path;
    path.addPolygon(
        QPolygonF({p, p + along + across, q - along + across, q, q - along - across, p + along - across, p}));
    return path;
}

QPainterPath roundedBar(QPointF p, QPointF q, qreal halfThickness)
{
    const QLineF line(p, q);
    const QPointF along = QPointF(line.dx(), line.dy()) / line.length() * halfThickness;
    QPainterPath centre;
    centre.moveTo(p + along);  // the round ends stay within the segment's span
    centre.lineTo(q - along);
    QPainterPathStroker stroker;
    stroker.setWidth(2 * halfThickness);
    stroker.setCapStyle(Qt::RoundCap);
    return stroker.createStroke(centre);
}

}  // namespace

Segments segmentsOf(QChar c)
{
    const auto* found = std::find_if(std::begin(charTable), std::end(charTable),
                                     [c](const CharSegments& e) { return e.ch == c.unicode(); });
    return found == std::end(charTable) ? 0 : found->lit;
}

Style drawnStyle(Style style)
{
    switch (style) {
    case Style::Slanted:
    case Style::Upright:
    case Style::Rounded:
        return style;
    }
    return Style::Slanted;
}

Face::Face(Style style, bool bold, QSizeF glyphBox) : box_(glyphBox)
{
    const Metrics m = metricsOf(style);
    const qreal w = box_.width();
    const qreal h = box_.height();
    // Edges on whole pixels keep small cells crisp.
    const qreal thick = std::max<qreal>(1, std::round(w * m.thickness * (bold ? m.boldScale : 1.0)));
    const qreal half = thick / 2;
    const qreal top = std::round(h * m.marginY);
    const qreal bottom = h - top;
    const qreal lean = m.slant * (bottom - top);
    const qreal leftEdge = std::round(w * m.marginX + lean / 2);
    const qreal rightEdge = w - leftEdge;
    const qreal gap = w * m.gap;

    // The segments' centre lines of the upright glyph.
    const qreal left = leftEdge + half;
    const qreal right = rightEdge - half;
    const qreal upper = top + half;
    const qreal lower = bottom - half;
    const qreal middle = std::round((top + bottom - thick) / 2) + half;
    const std::array<QLineF, SegmentCount> lines = {
        QLineF(left, upper, right, upper),    // a
        QLineF(right, upper, right, middle),  // b
        QLineF(right, middle, right, lower),  // c
        QLineF(left, lower, right, lower),    // d
        QLineF(left, middle, left, lower),    // e
        QLineF(left, upper, left, middle),    // f
        QLineF(left, middle, right, middle),  // g
    };

    // The slant leans the glyph about its middle, so it stays centred.
    const qreal centreY = (top + bottom) / 2;
    const QTransform lean_(1, 0, -m.slant, 1, m.slant * centreY, 0);
    for (int s = 0; s < SegmentCount; ++s) {
        const QLineF& l = lines[s];
        const QPointF inset = (l.p2() - l.p1()) / l.length() * (gap / 2);
        const QPointF p = l.p1() + inset;
        const QPointF q = l.p2() - inset;
        const QPainterPath bar = m.rounded ? roundedBar(p, q, half) : hexagonBar(p, q, half);
        shapes_[s] = lean_.map(bar);
        centres_[s] = lean_.map(l.center());
    }
}

void Face::drawChar(QPainter& painter, QPointF origin, QChar c, const QColor& color) const
{
    drawSegments(painter, origin, segmentsOf(c), color);
}

void Face::drawSegments(QPainter& painter, QPointF origin, Segments lit, const QColor& color) const
{
    if (lit == 0)
        return;
    painter.save();
    painter.translate(origin);
    for (int s = 0; s < SegmentCount; ++s) {
        if (lit & (1u << s))
            painter.fillPath(shapes_[s], color);
    }
    painter.restore();
}

QPointF Face::segmentCentre(Segment segment, QPointF origin) const { return origin + centres_[segment]; }

}  // namespace sevenseg
