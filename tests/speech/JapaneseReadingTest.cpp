// The reading step on the installed IPA dictionary: the kana that the voice
// is given for a few announcements (kanji, particles, numbers, letters).
#include "platform/JapaneseReading.h"
#include "tests/support/QtPrinting.h"

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

QStringList utf8List(std::initializer_list<const char*> items)
{
    QStringList out;
    for (const char* item : items)
        out << QString::fromUtf8(item);
    return out;
}

TEST(JapaneseReading, PhrasesOfAnnouncements)
{
    const std::unique_ptr<speech::JapaneseReader> reader = speech::openInstalledReader();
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
    // Abbreviations seen on buses and stops, each letter by its own name.
    const std::pair<const char*, const char*> names[] = {
        {"JRw", "ジェーアールダブリュー"}, {"LED", "エルイーディー"}, {"atm", "エーティーエム"},
        {"NHK", "エヌエイチケー"},         {"QR", "キューアール"},    {"SuV", "エスユーブイ"},
        {"XYZ", "エックスワイゼット"},     {"OPG", "オーピージー"},   {"FC", "エフシー"},
    };
    for (const auto& [letters, spoken] : names)
        EXPECT_EQ(speech::letterNames(QString::fromUtf8(letters)), QString::fromUtf8(spoken)) << letters;
}

TEST(JapaneseReading, DictionaryThatCannotBeLoaded)
{
    EXPECT_FALSE(speech::JapaneseReader::open(QStringLiteral("/nonexistent/ipadic")));
    EXPECT_FALSE(speech::JapaneseReader::open(QString()));
}

TEST(JapaneseReading, LongTextInOnePiece)
{
    const std::unique_ptr<speech::JapaneseReader> reader = speech::openInstalledReader();
    ASSERT_TRUE(reader);
    const QStringList phrases = reader->phrases(QStringLiteral("東京駅前").repeated(2500));
    ASSERT_EQ(phrases.size(), 1);
    EXPECT_EQ(phrases[0], QStringLiteral("トーキョーエキマエ").repeated(2500));
}

}  // namespace

namespace {

QString spoken(const speech::JapaneseReader& reader, const char* text, const speech::Readings& readings = {})
{
    return speech::spokenKana(reader.phrases(QString::fromUtf8(text), readings));
}

TEST(JapaneseReading, NamesWithCountersSuffixesAndRemarks)
{
    const std::unique_ptr<speech::JapaneseReader> reader = speech::openInstalledReader();
    ASSERT_TRUE(reader);
    struct Case {
        const char* text;
        const char* spoken;
    };
    const Case cases[] = {
        // A number takes its counter's sound change, in digits or kanji.
        {"1号", "イチゴー"},
        {"3番線", "サンバンセン"},
        {"一丁目", "イッチョーメ"},
        {"新井１丁目", "アライイッチョーメ"},
        {"汐見町8丁目", "シオミマチハッチョーメ"},
        {"十丁目", "ジュッチョーメ"},
        {"六丁目", "ロクチョーメ"},
        {"3本", "サンボン"},
        {"1本", "イッポン"},
        {"6本", "ロッポン"},
        {"4本", "ヨンホン"},
        {"飯島一区", "イージマイック"},
        {"3階", "サンガイ"},
        // A dictionary word that holds a numeral keeps its reading.
        {"六本木", "ロッポンギ"},
        // 橋 and 寺 after a name, as in place names.
        {"新行徳橋", "シンギョートクバシ"},
        {"中ノ橋", "ナカノハシ"},
        {"妙好寺", "ミョーコージ"},
        {"泉ななかまど通り", "イズミナナカマドドーリ"},
        // Letters by their names.
        {"JR", "ジェーアール"},
        {"NHK前", "エヌエイチケーマエ"},
        // A remark at the end of a name is not spoken; a place in brackets is.
        {"駅前（回送用）", "エキマエ"},
        {"東麻布二丁目（田町ルート）", "ヒガシアザブニチョーメ"},
        {"妙典三丁目（徳願寺）", "ミョーデンサンチョーメ トクネガイジ"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(spoken(*reader, c.text), QString::fromUtf8(c.spoken)) << c.text;
}

TEST(JapaneseReading, RubyAndReadingsBeforeMeCab)
{
    const std::unique_ptr<speech::JapaneseReader> reader = speech::openInstalledReader();
    ASSERT_TRUE(reader);
    speech::Readings readings;
    readings.add(QStringLiteral("三沢"), QStringLiteral("みさわ"));
    readings.add(QStringLiteral("七高前"), QStringLiteral("しちこうまえ"));
    struct Case {
        const char* text;
        const char* spoken;
    };
    const Case cases[] = {
        // は in a reading is not the particle: a reading is spoken as written.
        {"次は、｜七戸十和田駅《しちのへとわだえき》です。", "ツギワ シチノヘトワダエキデス"},
        {"七戸《しちのへ》中央", "シチノヘチューオー"},
        {"河原《かわはら》", "カワハラ"},
        {"三沢駅へ", "ミサワエキエ"},
        {"次は七高前", "ツギワシチコウマエ"},
        // Ruby wins over the readings: it is applied first.
        {"三沢《みざわ》", "ミザワ"},
        // Unbalanced marks are plain text, 《 and 》 breaking the phrase.
        {"三沢《みざわ", "ミサワ ミザワ"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(spoken(*reader, c.text, readings), QString::fromUtf8(c.spoken)) << c.text;
}

// The dictionary folder a mecabrc names: its first "dicdir = ..." line,
// blanks allowed around each part; other keys and comments are not read.
TEST(JapaneseReading, DictionaryFolderFromMecabrc)
{
    QTemporaryDir dir;
    QFile rc(dir.filePath(QStringLiteral("mecabrc")));
    ASSERT_TRUE(rc.open(QIODevice::WriteOnly));
    rc.write("; dicdir = /commented\r\ndicdirs = /other\r\n  dicdir\t=  /var/tmp/dic  \r\ndicdir = /second\n");
    rc.close();
    const QByteArray old = qgetenv("MECABRC");
    qputenv("MECABRC", QFile::encodeName(rc.fileName()));
    const QStringList candidates = speech::mecabDictionaryCandidates();
    qputenv("MECABRC", old);
    EXPECT_TRUE(candidates.contains(QStringLiteral("/var/tmp/dic"))) << candidates.join(u' ').toStdString();
    for (const char* other : {"/commented", "/other", "/second"})
        EXPECT_FALSE(candidates.contains(QString::fromUtf8(other))) << other;
}

// A dictionary of UniDic's feature layout (the pronunciation in another
// field), made with mecab-dict-index: the reader refuses it and takes the
// IPA dictionary, even when mecabrc names that one.
TEST(JapaneseReading, IpaDictionaryWhateverTheDefault)
{
    QTemporaryDir dir;
    const auto write = [&](const char* name, const char* text) {
        QFile file(dir.filePath(QString::fromUtf8(name)));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(text);
    };
    write("char.def", "DEFAULT 0 1 0\nSPACE 0 1 0\nKANJI 0 0 2\n0x0020 SPACE\n0x4E00..0x9FFF KANJI\n");
    write("unk.def", "DEFAULT,0,0,0,名詞,普通名詞,一般,*,*,*\nSPACE,0,0,0,空白,*,*,*,*,*\n"
                     "KANJI,0,0,0,名詞,普通名詞,一般,*,*,*\n");
    write("matrix.def", "1 1\n0 0 0\n");
    write("dicrc", "cost-factor = 800\nbos-feature = BOS/EOS,*,*,*,*,*,*,*,*\nconfig-charset = UTF-8\n");
    write("lex.csv",
          "東京,0,0,100,名詞,固有名詞,地名,一般,*,*,トウキョウ,トウキョウ,東京,トーキョー,東京,トーキョー,固,*\n"
          "へ,0,0,100,助詞,格助詞,*,*,*,*,ヘ,へ,へ,エ,へ,エ,和,*\n");
    QProcess index;
    index.start(QStringLiteral("/usr/lib/mecab/mecab-dict-index"),
                {QStringLiteral("-d"), dir.path(), QStringLiteral("-o"), dir.path(), QStringLiteral("-f"),
                 QStringLiteral("utf-8"), QStringLiteral("-t"), QStringLiteral("utf-8")});
    ASSERT_TRUE(index.waitForFinished(30000)) << "mecab-dict-index (mecab-utils) is needed";
    ASSERT_EQ(index.exitCode(), 0) << index.readAllStandardError().toStdString();
    ASSERT_TRUE(speech::JapaneseReader::hasDictionary(dir.path()));
    EXPECT_FALSE(speech::JapaneseReader::open(dir.path()));

    write("mecabrc", QByteArray("dicdir = " + QFile::encodeName(dir.path()) + "\n").constData());
    const QByteArray old = qgetenv("MECABRC");
    qputenv("MECABRC", QFile::encodeName(dir.filePath(QStringLiteral("mecabrc"))));
    const QStringList candidates = speech::mecabDictionaryCandidates();
    const std::unique_ptr<speech::JapaneseReader> reader = speech::openInstalledReader();
    qputenv("MECABRC", old);
    ASSERT_FALSE(candidates.isEmpty());
    EXPECT_EQ(candidates[0], QStringLiteral("/var/lib/mecab/dic/ipadic-utf8"));
    EXPECT_TRUE(candidates.contains(dir.path()));
    ASSERT_TRUE(reader);
    EXPECT_EQ(spoken(*reader, "今日は東京駅へ行きます"), QStringLiteral("キョーワトーキョーエキエイキマス"));
}

}  // namespace
