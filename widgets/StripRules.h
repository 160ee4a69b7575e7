#pragma once
// The rules of the stop-name strip as tables: where the characters of a
// name go, which characters are drawn differently in vertical writing, and
// which face draws a character under each font mode.
#include "widgets/DotGlyphs.h"

#include <QByteArray>
#include <QPoint>
#include <QString>
#include <cstdint>
#include <vector>

namespace strip {

constexpr int kStripWidth = 37;    // the strip image
constexpr int kStripHeight = 192;  // the strip image for a name that fits
constexpr int kCellPitch = 32;     // one character: 16 dots two pixels apart
constexpr int kDotX = 2;           // left edge of every character
constexpr int kScrollFrom = 7;     // characters from which a name scrolls

// How a name of two cells is laid out. The number is the strip's stored
// Mode; any number other than TwoCloser lays every name out evenly.
enum class LayoutMode : int16_t {
    Even = 0,
    TwoCloser = 2,  // two cells closer together about the middle
};

// Which face draws a piece. The number is the strip's stored FontMode and
// the options' list position; any other number (-1 for none chosen) draws
// Gothic.
enum class FontMode : int16_t {
    Gothic = 0,
    Mincho = 1,
    KanjiGothicRestMincho = 2,
    KanjiMinchoRestGothic = 3,
    AlphanumericsGothicRestMincho = 4,  // full-width digits and Latin letters
};

// The pieces that a name's code page 932 bytes are drawn in, one cell
// each, in order: a double-byte character alone, two half-width characters
// in a row side by side, and a half-width character that has no half-width
// neighbour left to pair with alone (drawn in the left half of its cell).
// A piece never splits a double-byte character. A lead byte without its
// trail byte at the end is a piece of one byte.
std::vector<QByteArray> cutPieces(const QByteArray& bytes);

// The cells a name takes in the layout: one per piece, but none for a name
// of a single byte, which is drawn at the top of the strip.
int cellCount(const std::vector<QByteArray>& pieces);

// Vertical layout by the number of cells of the name: the first piece at
// y0, each further piece step pixels lower, on a strip of height.
struct Layout {
    int y0 = 0;
    int step = 0;
    int height = kStripHeight;
    bool scrolls = false;
};
Layout layoutFor(int cells, LayoutMode mode);

// How one piece is drawn: the text actually drawn, its offset in the
// scratch image and whether rows and columns are swapped (turned a
// quarter for vertical writing).
struct PieceDrawing {
    QString text;
    QPoint offset;
    bool swapped = false;
};
PieceDrawing drawingFor(const QString& piece, FontMode fontMode);

// The code page 932 code of the first character of bytes, as a signed
// 16-bit number: 0..255 for a single byte, lead * 256 + trail - 65536 for a
// double-byte character. 0 for no bytes.
int16_t firstCharCode(const QByteArray& bytes);

// The face a piece is drawn in, by font mode and the code of its first
// character.
dotglyphs::Face faceFor(FontMode fontMode, int16_t code);

}  // namespace strip
