// The strip's tables: faces by font mode, the JIS index of code page 932
// codes and the pace of the scroll.
#include "widgets/StripRules.h"
#include "StripDots.h"
#include "widgets/ScrollPacer.h"

#include <gtest/gtest.h>

using dotglyphs::Face;

namespace {
constexpr Face G = Face::Gothic;
constexpr Face M = Face::Mincho;
}  // namespace

TEST(StripFaces, ByFontModeAndFirstCharacter)
{
    struct Row {
        const char16_t* piece;
        Face byMode[6];  // font modes 0, 1, 2, 3, 4 and an unlisted 7
    };
    const Row rows[] = {
        {u"A", {G, M, G, M, M, G}},                                  // single byte: the kanji's face in 2 and 3
        {u"ｱ", {G, M, G, M, M, G}},                                  // half-width kana, single byte too
        {u"ア", {G, M, M, G, M, G}},                                 // 0x8341, below the kanji
        {u"、", {G, M, M, G, M, G}},                                 // 0x8141
        {u"０", {G, M, M, G, G, G}},                                 // 0x824F, first full-width digit
        {u"ｚ", {G, M, M, G, G, G}},                                 // 0x829A, last full-width letter
        {u"ぁ", {G, M, M, G, M, G}},                                 // 0x829F, just past the letters
        {u"亜", {G, M, G, M, M, G}},                                 // 0x889F, the first kanji
        {u"駅", {G, M, G, M, M, G}},   {u"AB", {G, M, G, M, M, G}},  // the first character decides
        {u"Ａ駅", {G, M, M, G, G, G}},
    };
    const int16_t modes[] = {0, 1, 2, 3, 4, 7};
    for (const Row& r : rows) {
        const QString piece = QString::fromUtf16(r.piece);
        const int16_t code = strip::firstCharCode(cp932::encode(piece));
        for (int m = 0; m < 6; ++m)
            EXPECT_EQ(strip::faceFor(static_cast<strip::FontMode>(modes[m]), code), r.byMode[m])
                << piece.toStdString() << " mode " << modes[m];
    }
}

TEST(StripFaces, CodeIsSignedSixteenBit)
{
    EXPECT_EQ(strip::firstCharCode(QByteArray("A")), 65);
    EXPECT_EQ(strip::firstCharCode(QByteArray("\xB1", 1)), 0xB1);
    EXPECT_EQ(strip::firstCharCode(QByteArray("\x88\x9F", 2)), -30561);
    EXPECT_EQ(strip::firstCharCode(QByteArray("\x82\x4F", 2)), -32177);
    EXPECT_EQ(strip::firstCharCode(QByteArray()), 0);
    // A lead byte cut off at the end counts as a single byte.
    EXPECT_EQ(strip::firstCharCode(QByteArray("\x88", 1)), 0x88);
}

TEST(StripGlyphs, JisIndexOfDoubleByteCodes)
{
    struct Row {
        uint16_t cp932;
        int jis;  // -1: outside the table
    };
    const Row rows[] = {
        {0x8140, 0x2121}, {0x817E, 0x215F}, {0x8180, 0x2160}, {0x819E, 0x217E}, {0x819F, 0x2221},
        {0x889F, 0x3021}, {0x90FC, 0x407E}, {0xE040, 0x5F21}, {0xEAA4, 0x7426}, {0x817F, -1},
        {0x813F, -1},     {0xF040, -1},     {0xFA40, -1},     {0x4142, -1},
    };
    for (const Row& r : rows) {
        const auto jis = dotglyphs::jisFromCp932(r.cp932);
        if (r.jis < 0)
            EXPECT_FALSE(jis) << std::hex << r.cp932;
        else
            EXPECT_EQ(jis.value_or(0), r.jis) << std::hex << r.cp932;
    }
}

TEST(StripGlyphs, BitmapFacesFirstOutlinesForTheExtensions)
{
    using dotglyphs::Source;
    // 線 is a clean 16 x 16 bitmap in both faces, and they differ.
    const auto& gothic = dotglyphs::glyph(G, false, codeOf(QStringLiteral("線")));
    const auto& mincho = dotglyphs::glyph(M, false, codeOf(QStringLiteral("線")));
    EXPECT_EQ(gothic.source, Source::Bitmap);
    EXPECT_EQ(mincho.source, Source::Bitmap);
    EXPECT_EQ(gothic.width, 16);
    EXPECT_NE(gothic.rows, mincho.rows);
    EXPECT_NE(dotglyphs::glyph(G, true, codeOf(QStringLiteral("線"))).rows, gothic.rows);
    // Half-width letters are 8 wide.
    const auto& a = dotglyphs::glyph(G, false, 'A');
    EXPECT_EQ(a.source, Source::Bitmap);
    EXPECT_EQ(a.width, 8);
    EXPECT_NE(a.rows, decltype(a.rows){});
    // ① (87 40, an NEC extension) is not in JIS X 0208: drawn from the outline.
    const auto& circled = dotglyphs::glyph(G, false, 0x8740);
    EXPECT_EQ(circled.source, Source::Outline);
    EXPECT_NE(circled.rows, decltype(circled.rows){});
    // An unassigned code gives no dots.
    EXPECT_EQ(dotglyphs::glyph(G, false, 0x85A0).rows, decltype(a.rows){});
}

TEST(ScrollPacer, EachPixelFallsDueAtItsOwnTime)
{
    // Speed 5: a pixel every 40 ms, whatever the display's frame rate.
    ScrollPacer pacer;
    pacer.restart(1000, 5);
    EXPECT_EQ(pacer.msToNextMove(1000), 40);
    EXPECT_EQ(pacer.takeDuePixels(1039), 0);
    EXPECT_EQ(pacer.msToNextMove(1039), 1);
    EXPECT_EQ(pacer.takeDuePixels(1040), 1);
    EXPECT_EQ(pacer.msToNextMove(1040), 40);
    // Woken late, the next pixel is still due on the schedule.
    EXPECT_EQ(pacer.takeDuePixels(1083), 1);
    EXPECT_EQ(pacer.msToNextMove(1083), 37);
    // Speed 7: 200 / 7 ms apart, rounded up to whole milliseconds.
    pacer.restart(0, 7);
    QList<qint64> due;
    for (qint64 t = 0; due.size() < 7; t += std::max(1, pacer.msToNextMove(t))) {
        if (pacer.takeDuePixels(t) > 0)
            due << t;
    }
    EXPECT_EQ(due, (QList<qint64>{29, 58, 86, 115, 143, 172, 200}));
}

TEST(ScrollPacer, FastSpeedsMoveTogetherAndStallsAreBounded)
{
    ScrollPacer pacer;
    pacer.restart(0, 200);  // 1 px a millisecond
    EXPECT_EQ(pacer.msToNextMove(0), ScrollPacer::kMinMoveIntervalMs);
    EXPECT_EQ(pacer.takeDuePixels(ScrollPacer::kMinMoveIntervalMs), ScrollPacer::kMinMoveIntervalMs);
    EXPECT_EQ(pacer.takeDuePixels(ScrollPacer::kMinMoveIntervalMs), 0);
    // Ten seconds of stall: one bounded move, then the normal pace again.
    EXPECT_EQ(pacer.takeDuePixels(10008), ScrollPacer::kMaxCatchUpMs);
    EXPECT_EQ(pacer.msToNextMove(10008), ScrollPacer::kMinMoveIntervalMs);
    EXPECT_EQ(pacer.takeDuePixels(10016), 8);
    // At the slowest speed a stall makes up one pixel.
    pacer.restart(0, 1);
    EXPECT_EQ(pacer.takeDuePixels(10000), 1);
    EXPECT_EQ(pacer.msToNextMove(10000), 200);
    // Speed 0 or less moves as speed 1.
    pacer.restart(0, 0);
    EXPECT_EQ(pacer.speed(), 1);
}
