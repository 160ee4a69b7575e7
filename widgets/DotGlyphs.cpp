#include "widgets/DotGlyphs.h"

#include "platform/Cp932.h"

#include <QFont>
#include <QFontMetrics>
#include <QImage>
#include <QPainter>
#include <unordered_map>

#include <ft2build.h>
#include FT_FREETYPE_H

namespace dotglyphs {
namespace {

constexpr const char* kFontDir = "/usr/share/fonts/X11/misc/";

// The bitmap faces, by width of the cell, typeface and weight.
enum class FaceFile { Gothic, GothicBold, Mincho, MinchoBold, Half, HalfBold, Count };

constexpr const char* kFaceFiles[] = {
    "shnmk16.pcf.gz",     "shnmk16b.pcf.gz",  "shnmk16min.pcf.gz",
    "shnmk16minb.pcf.gz", "shnm8x16r.pcf.gz", "shnm8x16rb.pcf.gz",
};
static_assert(std::size(kFaceFiles) == static_cast<size_t>(FaceFile::Count));

// The half-width face has no Mincho cut; both typefaces share it.
FaceFile faceFileFor(Face face, bool bold, bool halfWidth)
{
    if (halfWidth)
        return bold ? FaceFile::HalfBold : FaceFile::Half;
    if (face == Face::Mincho)
        return bold ? FaceFile::MinchoBold : FaceFile::Mincho;
    return bold ? FaceFile::GothicBold : FaceFile::Gothic;
}

// FreeType and the faces opened so far; a face that cannot be opened is
// tried once and then left to the outline fallback.
class BitmapFaces {
public:
    ~BitmapFaces()
    {
        for (FT_Face f : faces_) {
            if (f)
                FT_Done_Face(f);
        }
        if (library_)
            FT_Done_FreeType(library_);
    }

    // The glyph of code in the face, or nothing when the face lacks it.
    std::optional<Glyph> load(FaceFile file, uint32_t charCode, int width)
    {
        FT_Face f = face(file);
        if (!f)
            return std::nullopt;
        FT_UInt index = FT_Get_Char_Index(f, charCode);
        if (index == 0 || FT_Load_Glyph(f, index, FT_LOAD_RENDER | FT_LOAD_TARGET_MONO) != 0)
            return std::nullopt;
        const FT_GlyphSlot slot = f->glyph;
        if (slot->bitmap.pixel_mode != FT_PIXEL_MODE_MONO)
            return std::nullopt;
        Glyph g;
        g.width = width;
        g.source = Source::Bitmap;
        const int ascent = static_cast<int>(f->size->metrics.ascender >> 6);
        const FT_Bitmap& bm = slot->bitmap;
        for (unsigned r = 0; r < bm.rows; ++r) {
            const int y = ascent - slot->bitmap_top + static_cast<int>(r);
            if (y < 0 || y >= 16)
                continue;
            const unsigned char* line = bm.buffer + static_cast<ptrdiff_t>(r) * bm.pitch;
            for (unsigned c = 0; c < bm.width; ++c) {
                const int x = slot->bitmap_left + static_cast<int>(c);
                if (x >= 0 && x < width && ((line[c / 8] >> (7 - c % 8)) & 1))
                    g.rows[y] |= static_cast<uint16_t>(0x8000u >> x);
            }
        }
        return g;
    }

private:
    FT_Face face(FaceFile file)
    {
        const auto i = static_cast<size_t>(file);
        if (tried_[i])
            return faces_[i];
        tried_[i] = true;
        if (!library_ && FT_Init_FreeType(&library_) != 0) {
            library_ = nullptr;
            return nullptr;
        }
        const QByteArray path = QByteArray(kFontDir) + kFaceFiles[i];
        FT_Face f = nullptr;
        if (FT_New_Face(library_, path.constData(), 0, &f) != 0)
            return nullptr;
        // A bitmap face has one charmap, in the face's own encoding (JIS X
        // 0208 or JIS X 0201); FreeType does not pick it by itself.
        if (f->num_charmaps < 1 || FT_Set_Charmap(f, f->charmaps[0]) != 0 || FT_Set_Pixel_Sizes(f, 0, 16) != 0) {
            FT_Done_Face(f);
            return nullptr;
        }
        faces_[i] = f;
        return f;
    }

    FT_Library library_ = nullptr;
    std::array<FT_Face, static_cast<size_t>(FaceFile::Count)> faces_{};
    std::array<bool, static_cast<size_t>(FaceFile::Count)> tried_{};
};

BitmapFaces& bitmapFaces()
{
    static BitmapFaces faces;
    return faces;
}

QByteArray bytesOf(uint16_t code)
{
    if (code < 0x100)
        return QByteArray(1, static_cast<char>(code));
    const char pair[2] = {static_cast<char>(code >> 8), static_cast<char>(code & 0xFF)};
    return QByteArray(pair, 2);
}

// The character drawn by Qt from the IPA outline of the face's typeface,
// at 16 px (12 pt at 96 dpi), smoothing off: every pixel is
// pure black or white, and only the black ones are kept.
Glyph outlineGlyph(Face face, bool bold, uint16_t code, int width)
{
    bool ok = false;
    const QString text = cp932::decode(bytesOf(code), &ok);
    Glyph g;
    g.width = width;
    if (!ok || text.isEmpty() || !text.at(0).isPrint())
        return g;
    QFont font(face == Face::Mincho ? QStringLiteral("ＭＳ 明朝") : QStringLiteral("ＭＳ ゴシック"));
    font.setPixelSize(16);
    font.setBold(bold);
    font.setStyleStrategy(QFont::StyleStrategy(QFont::NoAntialias | QFont::NoSubpixelAntialias));
    font.setHintingPreference(QFont::PreferFullHinting);
    if (!QFontMetrics(font).inFont(text.at(0)))
        return g;
    QImage image(16, 16, QImage::Format_RGB32);
    image.fill(Qt::white);
    {
        QPainter p(&image);
        p.setRenderHint(QPainter::TextAntialiasing, false);
        p.setFont(font);
        p.setPen(Qt::black);
        p.drawText(0, QFontMetrics(font).ascent(), text);
    }
    for (int y = 0; y < 16; ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < width; ++x) {
            if ((line[x] & 0xFFFFFF) == 0)
                g.rows[y] |= static_cast<uint16_t>(0x8000u >> x);
        }
    }
    g.source = Source::Outline;
    return g;
}

Glyph decode(Face face, bool bold, uint16_t code)
{
    const bool halfWidth = code < 0x100;
    const int width = halfWidth ? 8 : 16;
    std::optional<uint32_t> charCode;
    if (halfWidth)
        charCode = code;
    else if (auto jis = jisFromCp932(code))
        charCode = *jis;
    if (charCode) {
        if (auto g = bitmapFaces().load(faceFileFor(face, bold, halfWidth), *charCode, width))
            return *g;
    }
    return outlineGlyph(face, bold, code, width);
}

}  // namespace

std::optional<uint16_t> jisFromCp932(uint16_t code)
{
    const auto lead = static_cast<uint8_t>(code >> 8);
    const auto trail = static_cast<uint8_t>(code & 0xFF);
    if (!isLeadByte(lead) || trail < 0x40 || trail == 0x7F || trail > 0xFC)
        return std::nullopt;
    // Each lead byte covers two JIS rows: trail bytes below 0x9F the odd
    // row, from 0x9F on the even one.
    int row = (lead >= 0xE0 ? lead - 0xC1 : lead - 0x81) * 2 + 0x21;
    int cell;
    if (trail >= 0x9F) {
        ++row;
        cell = trail - 0x9F + 0x21;
    } else {
        cell = trail - (trail >= 0x80 ? 0x41 : 0x40) + 0x21;
    }
    if (row > 0x7E)
        return std::nullopt;
    return static_cast<uint16_t>(row << 8 | cell);
}

const Glyph& glyph(Face face, bool bold, uint16_t code)
{
    static std::unordered_map<uint32_t, Glyph> cache;
    const uint32_t key = uint32_t(code) | (face == Face::Mincho ? 1u << 16 : 0u) | (bold ? 1u << 17 : 0u);
    auto it = cache.find(key);
    if (it == cache.end())
        it = cache.emplace(key, decode(face, bold, code)).first;
    return it->second;
}

}  // namespace dotglyphs
