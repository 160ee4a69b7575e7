#pragma once
// Captions with drop-down lists standing in their blanks. Such a caption is
// written with runs of ordinary and full-width spaces whose widths only
// suit one face; here the caption keeps its text, and the pieces between
// the blanks are placed around the lists instead:
// the first piece where the caption starts, each following piece just
// right of the next list, on the list's line. A piece with no list left,
// or one that does not fit beside its list, starts a new line below.
#include <QFontMetrics>
#include <QList>
#include <QRect>
#include <QString>

struct PlacedPiece {
    QString text;
    QRect rect;  // where the piece is drawn, in the caption's coordinates
};

// The caption's pieces: the text between its runs of blanks (U+0020, U+3000).
QStringList captionPieces(const QString& caption);

// Places the pieces of caption inside area around the lists (rectangles in
// the same coordinates, left to right). The first line is centred on
// firstLineCentre.
QList<PlacedPiece> layoutGapCaption(const QString& caption, const QFontMetrics& metrics, const QRect& area,
                                    int firstLineCentre, const QList<QRect>& lists);
