#include "widgets/SegmentGlyphCache.h"

#include <QHash>
#include <QPainter>
#include <memory>

namespace sevenseg {
namespace {

// Slanted segments may reach a little outside their box; the painted image
// keeps a margin so that nothing is clipped.
constexpr int Margin = 3;
// Bounds the cache however many colours and sizes a run goes through.
constexpr qsizetype MaxGlyphs = 4096;

quint64 keyOf(Style style, bool bold, QSize box, Segments lit, QRgb color)
{
    return (quint64(static_cast<int>(style)) << 62) | (quint64(bold) << 61) | (quint64(box.width() & 0x3FF) << 51) |
           (quint64(box.height() & 0x3FF) << 41) | (quint64(lit) << 32) | quint64(color & 0x00FFFFFF);
}

QImage paint(Style style, bool bold, QSize box, Segments lit, QRgb color)
{
    QImage image(box + QSize(2 * Margin, 2 * Margin), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    Face(style, bold, QSizeF(box)).drawSegments(painter, QPointF(Margin, Margin), lit, QColor(color));
    return image;
}

}  // namespace

PaintedGlyph paintedGlyph(Style style, bool bold, QSize box, Segments lit, QRgb color)
{
    static QHash<quint64, std::shared_ptr<QImage>> cache;
    const quint64 key = keyOf(style, bold, box, lit, color);
    auto found = cache.find(key);
    if (found == cache.end()) {
        if (cache.size() >= MaxGlyphs)
            cache.clear();
        found = cache.insert(key, std::make_shared<QImage>(paint(style, bold, box, lit, color)));
    }
    return {found.value().get(), QPoint(-Margin, -Margin)};
}

}  // namespace sevenseg
