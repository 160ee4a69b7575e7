#pragma once
// Reads a digit cell back from its pixels: each position's segment centres
// are sampled and classed as lit, dim or background colour.
#include "platform/Colors.h"
#include "platform/Grab.h"
#include "widgets/FareCell.h"
#include "widgets/SevenSegment.h"

#include <QImage>
#include <QString>

#include <ostream>

// Readable failures: gtest prints QStrings as quoted text.
inline void PrintTo(const QString& text, std::ostream* os) { *os << '"' << text.toStdString() << '"'; }

namespace probe {

enum class Shade { Lit, Dim, Back };

inline int distance(QColor a, QColor b)
{
    return std::abs(a.red() - b.red()) + std::abs(a.green() - b.green()) + std::abs(a.blue() - b.blue());
}

inline Shade shadeOf(QColor pixel, const FareCell& cell)
{
    const int lit = distance(pixel, toQColor(cell.litColor()));
    const int dim = distance(pixel, toQColor(cell.baseColor()));
    const int back = distance(pixel, toQColor(cell.backColor()));
    if (lit <= dim && lit <= back)
        return Shade::Lit;
    return dim <= back ? Shade::Dim : Shade::Back;
}

// The cell's face, with the same glyph box as the cell draws.
inline sevenseg::Face faceOf(const FareCell& cell)
{
    const QSize position = FareCell::positionSize(cell.digitSize());
    return sevenseg::Face(sevenseg::drawnStyle(cell.digitStyle()), cell.digitBold(),
                          QSizeF(position.width() - cell.charExtra(), position.height()));
}

// The shade of every segment of one position, in segment order.
inline QList<Shade> segmentShades(const QImage& image, const FareCell& cell, int position)
{
    const sevenseg::Face face = faceOf(cell);
    const QPointF origin(position * FareCell::positionSize(cell.digitSize()).width(), -1);
    QList<Shade> shades;
    for (int s = 0; s < sevenseg::SegmentCount; ++s) {
        const QPointF c = face.segmentCentre(sevenseg::Segment(s), origin);
        shades.append(shadeOf(image.pixelColor(int(c.x()), int(c.y())), cell));
    }
    return shades;
}

// What the cell shows, one character per position: the character whose
// segments are lit (" " when only the dim 8 shows), "?" when the lit
// segments match no character or a segment shows the background.
inline QString read(FareCell& cell)
{
    const QImage image = grabWidget(&cell);
    static const QString candidates = QStringLiteral(" 0123456789-EHLPr");
    QString shown;
    for (int pos = 0; pos < cell.digitCount(); ++pos) {
        const QList<Shade> shades = segmentShades(image, cell, pos);
        sevenseg::Segments lit = 0;
        bool background = false;
        for (int s = 0; s < sevenseg::SegmentCount; ++s) {
            if (shades[s] == Shade::Lit)
                lit |= sevenseg::Segments(1u << s);
            background |= shades[s] == Shade::Back;
        }
        QChar found = u'?';
        for (QChar c : candidates) {
            if (!background && sevenseg::segmentsOf(c) == lit) {
                found = c;
                break;
            }
        }
        shown += found;
    }
    return shown;
}

}  // namespace probe
