// The reading step on the installed IPA dictionary: the kana that the voice
// is given for a few announcements (kanji, particles, numbers, letters).
#include "platform/JapaneseReading.h"
#include "tests/support/QtPrinting.h"

#include <gtest/gtest.h>

namespace {

std::unique_ptr<speech::JapaneseReader> installedReader()
{
    for (const QString& folder : speech::mecabDictionaryCandidates()) {
        if (auto reader = speech::JapaneseReader::open(folder))
            return reader;
    }
    return nullptr;
}

QStringList utf8List(std::initializer_list<const char*> items)
{
    QStringList out;
    for (const char* item : items)
        out << QString::fromUtf8(item);
    return out;
}

TEST(JapaneseReading, PhrasesOfAnnouncements)
{
    const std::unique_ptr<speech::JapaneseReader> reader = installedReader();
    ASSERT_TRUE(reader) << "no UTF-8 IPA dictionary for MeCab";
    struct Case {
        const char* text;
        QStringList phrases;
    };
    const Case cases[] = {
        // Particles by their pronunciation: は ワ, へ エ.
        {"今日は東京駅へ行きます。", utf8List({"キョーワトーキョーエキエイキマス"})},
        {"次は、JR新宿駅前です。", utf8List({"ツギワ", "ジェーアールシンジュクエキマエデス"})},
        {"123番のバスは10:30発です", utf8List({"ヒャクニジュウサンバンノバスワジュウジサンジュップンハツデス"})},
        {"汐見町3丁目", utf8List({"シオミマチサンチョーメ"})},
        {"運賃は1,000円、1.5倍", utf8List({"ウンチンワセンエン", "イチテンゴバイ"})},
        // Full-width digits and letters are read as their plain forms.
        {"ＪＲ１２番", utf8List({"ジェーアールジュウニバン"})},
        // ヶ in a name is ガ; brackets end a phrase.
        {"汐見ヶ浦（終点）", utf8List({"シオミガウラ", "シューテン"})},
        // A word with small letters stays for the voice to speak.
        {"次は、睦月台です。 Next stop, Mutsukidai.",
         utf8List({"ツギワ", "ムツキダイデス", "Next stop", "Mutsukidai"})},
        {"、。！？", QStringList()},
        {"", QStringList()},
    };
    for (const Case& c : cases)
        EXPECT_EQ(reader->phrases(QString::fromUtf8(c.text)), c.phrases) << c.text;
}

TEST(JapaneseReading, WrittenKanaAndLetterNames)
{
    EXPECT_EQ(speech::writtenKana(QStringLiteral("ぴよヶ漢ーカナ、")), QStringLiteral("ピヨガーカナ"));
    EXPECT_EQ(speech::writtenKana(QStringLiteral("ゝゞ")), QStringLiteral("ヽヾ"));
    EXPECT_EQ(speech::letterNames(QStringLiteral("JRw")), QStringLiteral("ジェーアールダブリュー"));
}

TEST(JapaneseReading, DictionaryThatCannotBeLoaded)
{
    EXPECT_FALSE(speech::JapaneseReader::open(QStringLiteral("/nonexistent/ipadic")));
    EXPECT_FALSE(speech::JapaneseReader::open(QString()));
}

TEST(JapaneseReading, LongTextInOnePiece)
{
    const std::unique_ptr<speech::JapaneseReader> reader = installedReader();
    ASSERT_TRUE(reader);
    const QStringList phrases = reader->phrases(QStringLiteral("東京駅前").repeated(2500));
    ASSERT_EQ(phrases.size(), 1);
    EXPECT_EQ(phrases[0], QStringLiteral("トーキョーエキマエ").repeated(2500));
}

}  // namespace
