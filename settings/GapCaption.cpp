/*
 * Cuts a caption at its blanks and places the pieces in one pass, carrying the top and bottom of
 * the current line along. Piece i goes with list i - 1, as the first piece stands before any list.
 */
#include "settings/GapCaption.h"

#include <QRegularExpression>

namespace {
// Room between a list and the piece after it.
constexpr int GapAfterList = 2;
}  // namespace

QStringList captionPieces(const QString& caption)
{
    // Skipping empty parts keeps blanks at either end from making a piece, which would shift the
    // pairing with the lists.
    static const QRegularExpression blanks(QStringLiteral("[ \u3000]+"));
    return caption.split(blanks, Qt::SkipEmptyParts);
}

QList<PlacedPiece> layoutGapCaption(const QString& caption, const QFontMetrics& metrics, const QRect& area,
                                    int firstLineCentre, const QList<QRect>& lists)
{
    const int lineHeight = metrics.height();
    QList<PlacedPiece> placed;
    int lineTop = firstLineCentre - lineHeight / 2;
    int lineBottom = lineTop + lineHeight;
    int x = area.left();
    const QStringList pieces = captionPieces(caption);
    for (qsizetype i = 0; i < pieces.size(); ++i) {
        const int width = metrics.horizontalAdvance(pieces[i]);
        if (i > 0 && i - 1 < lists.size()) {
            const QRect& list = lists[i - 1];
            // QRect::right() is the last column inside, so a list at 50 that is 40 wide puts the
            // piece at 92.
            x = list.right() + 1 + GapAfterList;
            lineTop = list.center().y() - lineHeight / 2;
            // The line reaches down to the lower of text and list, so a piece that wraps clears a
            // tall list.
            lineBottom = std::max(lineTop + lineHeight, list.bottom() + 1);
            if (x + width > area.right() + 1) {
                x = area.left();
                lineTop = lineBottom;
                lineBottom = lineTop + lineHeight;
            }
        } else if (i > 0) {
            x = area.left();
            lineTop = lineBottom;
            lineBottom = lineTop + lineHeight;
        }
        placed.append({pieces[i], QRect(x, lineTop, width, lineHeight)});
        x += width;
    }
    return placed;
}
