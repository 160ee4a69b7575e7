// What the strip shows for a name: where the characters go, the
// vertical-writing forms and the faces, read back from the strip's pixels.
#include "StripDots.h"
#include "tests/support/FakeTime.h"

#include <gtest/gtest.h>

using dotglyphs::Face;

namespace {

class StripDraw : public ::testing::Test {
protected:
    // Draws a name that does not scroll.
    Dots show(const QString& name)
    {
        stopNameStrip.showName(name);
        return litDots(stopNameStrip);
    }

    // The dots of the characters of name, in Gothic, at the given tops.
    static Dots gothicCells(const QString& name, const QList<int>& tops)
    {
        Dots all;
        for (int k = 0; k < tops.size(); ++k)
            all |= expectedDots(name.mid(k, 1), 2, tops[k]);
        return all;
    }

    FakeTime time;
    StopNameStrip stopNameStrip;
};

}  // namespace

TEST_F(StripDraw, NamesThatFitAreCentred)
{
    struct Row {
        QString name;
        int16_t mode;
        QList<int> tops;
    };
    const Row rows[] = {
        {QStringLiteral("駅"), 0, {80}},
        {QStringLiteral("本町"), 0, {32, 128}},
        {QStringLiteral("本町"), 2, {48, 112}},
        {QStringLiteral("本町"), 1, {32, 128}},
        {QStringLiteral("市役所"), 0, {16, 80, 144}},
        {QStringLiteral("市役所前"), 0, {8, 56, 104, 152}},
        {QStringLiteral("市民病院前"), 0, {4, 42, 80, 118, 156}},
        {QStringLiteral("中央公園入口"), 0, {0, 32, 64, 96, 128, 160}},
    };
    for (const Row& r : rows) {
        stopNameStrip.setLayoutMode(static_cast<StopNameStrip::LayoutMode>(r.mode));
        EXPECT_EQ(show(r.name), gothicCells(r.name, r.tops)) << r.name.toStdString() << " mode " << r.mode;
        EXPECT_EQ(stopNameStrip.stripImage().height(), 192);
        EXPECT_FALSE(stopNameStrip.isScrolling());
        EXPECT_TRUE(time.sleeps.isEmpty());
    }
}

TEST_F(StripDraw, OneCharacterFillsRowsEightyToOneHundredTen)
{
    const Dots dots = show(QStringLiteral("線"));
    ASSERT_FALSE(dots.isEmpty());
    int top = 1000, bottom = -1, left = 1000, right = -1;
    for (const QPoint& p : dots) {
        top = std::min(top, p.y()), bottom = std::max(bottom, p.y());
        left = std::min(left, p.x()), right = std::max(right, p.x());
        EXPECT_EQ(p.x() % 2, 0);  // two pixels apart, from X = 2 and Y = 80
        EXPECT_EQ(p.y() % 2, 0);
    }
    EXPECT_GE(top, 80);
    EXPECT_LE(bottom, 110);
    EXPECT_GE(left, 2);
    EXPECT_LE(right, 32);
}

TEST_F(StripDraw, SevenCharactersMakeALongerStripThatScrolls)
{
    const QString name = QStringLiteral("中央バス営業所");
    time.onWait = [&](int) {
        // The pause before the scroll: the whole name is on the strip.
        EXPECT_EQ(stopNameStrip.stripImage().height(), 224);
        QList<int> tops;
        for (int k = 0; k < 7; ++k)
            tops << 32 * k;
        EXPECT_EQ(litDots(stopNameStrip), gothicCells(name, tops));
        EXPECT_EQ(stopNameStrip.stripTop(), 0);
        stopNameStrip.showName(QStringLiteral("駅"));
    };
    stopNameStrip.showName(name);
    // Stopped in the pause, which was the first wait.
    EXPECT_EQ(time.waits, QList<int>{1500});
}

TEST_F(StripDraw, VerticalWritingForms)
{
    // The long-vowel mark is drawn as 丨: an upright stroke.
    const Dots bar = show(QStringLiteral("ー"));
    EXPECT_EQ(bar, expectedDots(QStringLiteral("丨"), 2, 80));
    int minX = 100, maxX = 0, minY = 1000, maxY = 0;
    for (const QPoint& p : bar)
        minX = std::min(minX, p.x()), maxX = std::max(maxX, p.x()), minY = std::min(minY, p.y()),
        maxY = std::max(maxY, p.y());
    EXPECT_LE(maxX - minX, 4);
    EXPECT_GE(maxY - minY, 20);

    // Brackets and arrows are turned: rows and columns swapped.
    for (const QString& c : {QStringLiteral("（"), QStringLiteral("→"), QStringLiteral("～"), QStringLiteral("－")})
        EXPECT_EQ(show(c), expectedDots(c, 2, 80, Face::Gothic, false, QPoint(), true)) << c.toStdString();

    // The full stop and the comma move to the upper right of the cell.
    for (const QString& c : {QStringLiteral("。"), QStringLiteral("、")}) {
        const Dots dots = show(c);
        EXPECT_EQ(dots, expectedDots(c, 2, 80, Face::Gothic, false, {10, -10})) << c.toStdString();
        ASSERT_FALSE(dots.isEmpty());
        for (const QPoint& p : dots) {
            EXPECT_GE(p.x(), 2 + 16);
            EXPECT_LT(p.y(), 80 + 16);
        }
    }

    // Inside a longer name too: the middle one of three.
    const Dots dash = expectedDots(QStringLiteral("－"), 2, 80, Face::Gothic, false, QPoint(), true);
    EXPECT_EQ(show(QStringLiteral("セ－ル")) & dash, dash);
}

TEST_F(StripDraw, DrawPieceReplacesTheLongVowelMark)
{
    EXPECT_EQ(stopNameStrip.drawPiece(2, 0, QStringLiteral("ー")), QStringLiteral("丨"));
    // The scratch image holds the last piece, pure black on white.
    int black = 0;
    for (int j = 0; j < 16; ++j)
        for (int i = 0; i < 16; ++i)
            black += stopNameStrip.scratchImage().pixel(i, j) == qRgb(0, 0, 0);
    EXPECT_EQ(black, litDots(stopNameStrip).size());
}

TEST_F(StripDraw, ShinAndYamaNudgedRightInGothicModeOnly)
{
    for (const QString& c : {QStringLiteral("申"), QStringLiteral("山")}) {
        stopNameStrip.setFontMode(StopNameStrip::FontMode::Gothic);
        EXPECT_EQ(show(c), expectedDots(c, 2, 80, Face::Gothic, false, {1, 0})) << c.toStdString();
        // Kanji in Gothic, the rest in Mincho: the same Gothic face, without the nudge.
        stopNameStrip.setFontMode(StopNameStrip::FontMode::KanjiGothicRestMincho);
        EXPECT_EQ(show(c), expectedDots(c, 2, 80, Face::Gothic)) << c.toStdString();
        stopNameStrip.setFontMode(StopNameStrip::FontMode::Mincho);
        EXPECT_EQ(show(c), expectedDots(c, 2, 80, Face::Mincho)) << c.toStdString();
    }
}

TEST_F(StripDraw, FontModeAndBoldChooseTheGlyphs)
{
    struct Row {
        int16_t fontMode;
        bool bold;
        const char16_t* character;
        Face face;
    };
    const Row rows[] = {
        {0, false, u"市", Face::Gothic}, {1, false, u"市", Face::Mincho}, {3, false, u"市", Face::Mincho},
        {2, false, u"ア", Face::Mincho}, {4, false, u"Ａ", Face::Gothic}, {4, false, u"ア", Face::Mincho},
        {0, true, u"市", Face::Gothic},  {1, true, u"市", Face::Mincho},
    };
    for (const Row& r : rows) {
        const QString c = QString::fromUtf16(r.character);
        stopNameStrip.setFontMode(static_cast<StopNameStrip::FontMode>(r.fontMode));
        stopNameStrip.setFontBold(r.bold);
        EXPECT_EQ(show(c), expectedDots(c, 2, 80, r.face, r.bold))
            << c.toStdString() << " mode " << r.fontMode << " bold " << r.bold;
    }
}

TEST_F(StripDraw, HalfWidthLetters)
{
    // Two half-width letters are one piece: side by side, centred like one
    // character.
    Dots ab = expectedDots(QStringLiteral("A"), 2, 80);
    ab |= expectedDots(QStringLiteral("B"), 2, 80, Face::Gothic, false, {8, 0});
    EXPECT_EQ(show(QStringLiteral("AB")), ab);
    // A single byte is drawn at the top.
    EXPECT_EQ(show(QStringLiteral("7")), expectedDots(QStringLiteral("7"), 2, 0));
    // Half-width kana come from the same face.
    EXPECT_EQ(show(QStringLiteral("ｻｯ")), expectedDots(QStringLiteral("ｻ"), 2, 80) |
                                              expectedDots(QStringLiteral("ｯ"), 2, 80, Face::Gothic, false, {8, 0}));
}

TEST_F(StripDraw, ShowNameReturnsTheTextAsCodePage932HoldsIt)
{
    // WAVE DASH becomes the full-width tilde.
    EXPECT_EQ(stopNameStrip.showName(QStringLiteral("駅前〜北口")), QStringLiteral("駅前～北口"));
    EXPECT_FALSE(stopNameStrip.showName(QStringLiteral("駅😀")).contains(QStringLiteral("😀")));
}

TEST_F(StripDraw, EmptyTextClearsTheStrip)
{
    show(QStringLiteral("駅"));
    EXPECT_TRUE(show(QString()).isEmpty());
}

TEST_F(StripDraw, DotsInForeColorOnBackColor)
{
    stopNameStrip.setBackColor(rgbValue(0, 0, 0));
    stopNameStrip.setForeColor(rgbValue(255, 0, 0));
    show(QStringLiteral("駅"));
    const QImage& img = stopNameStrip.stripImage();
    QSet<QRgb> colours;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            colours.insert(img.pixel(x, y));
    EXPECT_EQ(colours, (QSet<QRgb>{qRgb(0, 0, 0), qRgb(255, 0, 0)}));
}

TEST_F(StripDraw, FrameShowsTheStripInsideItsBorder)
{
    stopNameStrip.showName(QStringLiteral("駅"));
    const QImage shot = stopNameStrip.frame()->grab().toImage().convertToFormat(QImage::Format_RGB32);
    ASSERT_EQ(shot.size(), QSize(37, 196));
    // A 3-D border of two pixels; inside it the strip from its top-left.
    const QImage& strip = stopNameStrip.stripImage();
    for (int y = 0; y < 192; ++y)
        for (int x = 0; x < 33; ++x)
            ASSERT_EQ(shot.pixel(x + 2, y + 2), strip.pixel(x, y)) << x << "," << y;
    EXPECT_NE(shot.pixel(0, 0), strip.pixel(0, 0));
}
