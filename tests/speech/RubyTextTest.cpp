// Readings written in the text in ruby notation, and marks that do not
// pair, which stay plain text.
#include "platform/RubyText.h"
#include "tests/support/QtPrinting.h"

#include <gtest/gtest.h>

namespace {

using speech::SpokenPiece;

SpokenPiece text(const char* t) { return {QString::fromUtf8(t), false}; }
SpokenPiece kana(const char* t) { return {QString::fromUtf8(t), true}; }

TEST(RubyText, PiecesOfRubyNotation)
{
    struct Case {
        const char* text;
        QList<SpokenPiece> pieces;
    };
    const Case cases[] = {
        // With ｜ the reading covers the text from ｜ to 《, kana or not.
        {"次は｜七戸十和田駅《しちのへとわだえき》です", {text("次は"), kana("しちのへとわだえき"), text("です")}},
        {"｜JR三沢《じぇいあーるみさわ》", {kana("じぇいあーるみさわ")}},
        {"half |width《はーふ》", {text("half "), kana("はーふ")}},
        // Without ｜, the run of kanji just before 《.
        {"七戸《しちのへ》中央", {kana("しちのへ"), text("中央")}},
        {"ここは三沢《みさわ》です", {text("ここは"), kana("みさわ"), text("です")}},
        {"雲雀ヶ原《ひばりがはら》", {kana("ひばりがはら")}},
        {"一《いち》二《に》", {kana("いち"), kana("に")}},
        // A reading that is not kana is read as text in place of what it covers.
        {"駅《JR駅》前", {text("JR駅前")}},
        // Marks that do not pair stay in the text.
        {"駅《えき", {text("駅《えき")}},
        {"駅》です", {text("駅》です")}},
        {"駅《》前", {text("駅《》前")}},
        {"かな《よみ》", {text("かな《よみ》")}},
        {"｜《よみ》", {text("｜《よみ》")}},
        {"駅《え《き》", {text("駅《え《き》")}},
        {"｜だけ", {text("｜だけ")}},
        {"", {}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(speech::rubyPieces(QString::fromUtf8(c.text)), c.pieces) << c.text;
}

TEST(RubyText, KanaReadings)
{
    EXPECT_TRUE(speech::isKanaReading(u"しちのへ・とわだ"));
    EXPECT_TRUE(speech::isKanaReading(u"ジェーアール"));
    EXPECT_FALSE(speech::isKanaReading(u"七戸"));
    EXPECT_FALSE(speech::isKanaReading(u"・ "));
    EXPECT_FALSE(speech::isKanaReading(u""));
}

}  // namespace
