#pragma once
// The 16-dot glyphs of the stop-name strip, looked up by code page 932 code.
// Full-width characters come from the Shinonome 16 x 16 bitmap faces
// (Gothic, Mincho and their bold cuts, indexed by JIS X 0208), half-width
// ones from its 8 x 16 face (indexed by the JIS X 0201 byte). What those
// faces lack (the NEC and IBM extensions of code page 932, user-defined
// codes) is drawn from the IPA outlines without smoothing. Faces are opened
// at the first use and every decoded glyph is kept.
#include <array>
#include <cstdint>
#include <optional>

namespace dotglyphs {

enum class Face { Gothic, Mincho };

enum class Source {
    Bitmap,   // a Shinonome bitmap face
    Outline,  // an IPA outline drawn by Qt without smoothing
    None,     // neither has it: no dots
};

// One glyph cell: 16 rows, bit 15 of a row is the leftmost pixel.
struct Glyph {
    int width = 0;  // 8 for a single-byte code, 16 for a double-byte one
    std::array<uint16_t, 16> rows{};
    Source source = Source::None;

    bool ink(int x, int y) const { return (rows[y] >> (15 - x)) & 1; }
};

// code: a single byte (0..255) or a double-byte code, lead * 256 + trail.
const Glyph& glyph(Face face, bool bold, uint16_t code);

// The JIS X 0208 code (row and cell from 0x21 to 0x7E each) of a
// double-byte code page 932 code; nothing when the code lies outside the
// 94 x 94 table (user-defined and IBM extension rows, broken codes).
std::optional<uint16_t> jisFromCp932(uint16_t code);

// True when byte is the lead byte of a double-byte code page 932 code.
constexpr bool isLeadByte(uint8_t byte) { return (byte >= 0x81 && byte <= 0x9F) || (byte >= 0xE0 && byte <= 0xFC); }

}  // namespace dotglyphs
