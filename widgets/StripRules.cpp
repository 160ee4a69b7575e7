#include "widgets/StripRules.h"

#include <algorithm>

namespace strip {
namespace {

struct LayoutRow {
    int cells;
    int y0;
    int step;
};

// Names that fit are centred in the 192 px strip.
constexpr LayoutRow kLayouts[] = {
    {0, 0, 0}, {1, 80, 0}, {2, 32, 96}, {3, 16, 64}, {4, 8, 48}, {5, 4, 38}, {6, 0, 32},
};
constexpr LayoutRow kTwoCloser = {2, 48, 64};

// Double-byte codes 0x8140..0x889E (symbols, full-width digits and Latin
// letters, kana) lie below this one as signed numbers; kanji from it on.
constexpr int16_t kFirstKanji = -30561;
// Full-width digits and Latin letters, 0x824F..0x829A.
constexpr int16_t kFirstAlnum = -32177;
constexpr int16_t kLastAlnum = -32102;

// Vertical-writing forms: turned by swapping rows and columns.
constexpr char16_t kTurned[] = u"（）『』〔〕「」［］＜＞｛｝〈〉《》【】～＝→←⇒⇔－";

bool isOneOf(const QString& piece, const char16_t* chars)
{
    return piece.size() == 1 && std::u16string_view(chars).find(piece.at(0).unicode()) != std::u16string_view::npos;
}

// Bytes of the character starting at bytes[at]: 2 for a lead byte with its
// trail byte, else 1.
qsizetype characterLength(const QByteArray& bytes, qsizetype at)
{
    return dotglyphs::isLeadByte(static_cast<uint8_t>(bytes.at(at))) && at + 1 < bytes.size() ? 2 : 1;
}

}  // namespace

std::vector<QByteArray> cutPieces(const QByteArray& bytes)
{
    std::vector<QByteArray> pieces;
    for (qsizetype at = 0; at < bytes.size();) {
        qsizetype length = characterLength(bytes, at);
        // A half-width character shares its cell with a half-width one after it.
        if (length == 1 && at + 1 < bytes.size() && characterLength(bytes, at + 1) == 1)
            length = 2;
        pieces.push_back(bytes.mid(at, length));
        at += length;
    }
    return pieces;
}

int cellCount(const std::vector<QByteArray>& pieces)
{
    const bool singleByte = pieces.size() == 1 && pieces.front().size() == 1;
    return singleByte ? 0 : static_cast<int>(pieces.size());
}

Layout layoutFor(int cells, LayoutMode mode)
{
    if (cells >= kScrollFrom)
        return {0, kCellPitch, kCellPitch * cells, true};
    LayoutRow row = kLayouts[std::clamp(cells, 0, kScrollFrom - 1)];
    if (cells == 2 && mode == LayoutMode::TwoCloser)
        row = kTwoCloser;
    return {row.y0, row.step, kStripHeight, false};
}

PieceDrawing drawingFor(const QString& piece, FontMode fontMode)
{
    // The long-vowel mark stands upright in vertical writing.
    if (piece == u"ー")
        return {QStringLiteral("丨"), {0, 0}, false};
    // These two sit one dot left of centre in the Gothic face.
    if (isOneOf(piece, u"申山"))
        return {piece, {fontMode == FontMode::Gothic ? 1 : 0, 0}, false};
    if (isOneOf(piece, kTurned))
        return {piece, {0, 0}, true};
    // The full stop and comma go to the upper right of the cell.
    if (isOneOf(piece, u"。、"))
        return {piece, {10, -10}, false};
    return {piece, {0, 0}, false};
}

int16_t firstCharCode(const QByteArray& bytes)
{
    if (bytes.isEmpty())
        return 0;
    const auto lead = static_cast<uint8_t>(bytes.at(0));
    if (!dotglyphs::isLeadByte(lead) || bytes.size() < 2)
        return lead;
    const int code = lead * 256 + static_cast<uint8_t>(bytes.at(1));
    return static_cast<int16_t>(code - 65536);
}

dotglyphs::Face faceFor(FontMode fontMode, int16_t code)
{
    using dotglyphs::Face;
    switch (fontMode) {
    case FontMode::Gothic:
        break;
    case FontMode::Mincho:
        return Face::Mincho;
    case FontMode::KanjiGothicRestMincho:
        return code < kFirstKanji ? Face::Mincho : Face::Gothic;
    case FontMode::KanjiMinchoRestGothic:
        return code < kFirstKanji ? Face::Gothic : Face::Mincho;
    case FontMode::AlphanumericsGothicRestMincho:
        return code >= kFirstAlnum && code <= kLastAlnum ? Face::Gothic : Face::Mincho;
    }
    return Face::Gothic;
}

}  // namespace strip
