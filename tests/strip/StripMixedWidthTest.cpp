// Names that mix half-width digits and letters into full-width text, as
// operators write them: pieces never split a double-byte character, two
// half-width characters share a cell, and a lone one takes its own cell.
#include "StripDots.h"
#include "tests/support/FakeTime.h"
#include "widgets/StripRules.h"

#include <gtest/gtest.h>

namespace {

// The dots of one cell whose top-left dot is at (2, y): its characters
// side by side, 8 dots for a half-width one and 16 for a full-width one.
Dots cellDots(const QString& piece, int y)
{
    Dots dots;
    int left = 0;
    for (const QChar c : piece) {
        dots |= expectedDots(QString(c), 2, y, dotglyphs::Face::Gothic, false, {left, 0});
        left += cp932::encode(QString(c)).size() * 8;
    }
    return dots;
}

Dots cells(const QStringList& pieces, const QList<int>& tops)
{
    Dots all;
    for (int k = 0; k < pieces.size(); ++k)
        all |= cellDots(pieces.at(k), tops.at(k));
    return all;
}

QStringList piecesOf(const QString& name)
{
    QStringList out;
    for (const QByteArray& piece : strip::cutPieces(cp932::encode(name)))
        out.append(cp932::decode(piece));
    return out;
}

}  // namespace

TEST(StripPieces, CutByCharactersPairingHalfWidthNeighbours)
{
    struct Row {
        QString name;
        QStringList pieces;
        int cells;
    };
    const Row rows[] = {
        {QStringLiteral("寿町3丁目"), {"寿", "町", "3", "丁", "目"}, 5},
        {QStringLiteral("JR駅前"), {"JR", "駅", "前"}, 3},
        {QStringLiteral("A駅B"), {"A", "駅", "B"}, 3},
        {QStringLiteral("ABC"), {"AB", "C"}, 2},
        {QStringLiteral("ｻｯ"), {"ｻｯ"}, 1},
        {QStringLiteral("7"), {"7"}, 0},  // a single byte is drawn at the top
        {QStringLiteral("駅"), {"駅"}, 1},
        {QString(), {}, 0},
    };
    for (const Row& r : rows) {
        EXPECT_EQ(piecesOf(r.name), r.pieces) << r.name.toStdString();
        EXPECT_EQ(strip::cellCount(strip::cutPieces(cp932::encode(r.name))), r.cells) << r.name.toStdString();
    }
    // A lead byte without its trail byte is a piece of its own.
    const auto cut = strip::cutPieces(QByteArray("\x8e\xf5\x88", 3));
    ASSERT_EQ(cut.size(), 2u);
    EXPECT_EQ(cut[1], QByteArray("\x88"));
}

class StripMixedWidth : public ::testing::Test {
protected:
    FakeTime time;
    StopNameStrip stopNameStrip;
};

TEST_F(StripMixedWidth, EveryCharacterKeepsItsGlyph)
{
    struct Row {
        QString name;
        QStringList pieces;
        QList<int> tops;
    };
    const Row rows[] = {
        {QStringLiteral("寿町3丁目"), {"寿", "町", "3", "丁", "目"}, {4, 42, 80, 118, 156}},
        {QStringLiteral("JR駅前"), {"JR", "駅", "前"}, {16, 80, 144}},
        {QStringLiteral("3番"), {"3", "番"}, {32, 128}},
        {QStringLiteral("ABC駅"), {"AB", "C", "駅"}, {16, 80, 144}},
    };
    for (const Row& r : rows) {
        stopNameStrip.showName(r.name);
        EXPECT_EQ(litDots(stopNameStrip), cells(r.pieces, r.tops)) << r.name.toStdString();
        EXPECT_FALSE(stopNameStrip.isScrolling());
    }
}

TEST_F(StripMixedWidth, SevenCellsScroll)
{
    const QStringList pieces = {"日", "の", "出", "町", "1", "丁", "目"};
    time.onWait = [&](int) {
        // The pause before the scroll: the whole name is on the strip.
        EXPECT_EQ(stopNameStrip.stripImage().height(), 224);
        EXPECT_EQ(litDots(stopNameStrip), cells(pieces, {0, 32, 64, 96, 128, 160, 192}));
        stopNameStrip.showName(QStringLiteral("駅"));
    };
    stopNameStrip.showName(QStringLiteral("日の出町1丁目"));
    // Stopped in the pause, which was the first wait.
    EXPECT_EQ(time.waits, QList<int>{1500});
}
