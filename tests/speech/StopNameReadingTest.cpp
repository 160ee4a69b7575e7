// How many real stop names the reading step reads as their operators do,
// without any readings file: the tuning set (names the reading rules were
// tuned on) and the judging set (another operator's names, kept apart).
// A name counts as read right when what is spoken sounds the same as the
// operator's ja-Hrkt reading (soundKey). Prints both shares; set
// FB_LIST_MISREAD=1 to list the tuning set's misread names.
#include "platform/JapaneseReading.h"

#include <QFile>
#include <QString>
#include <gtest/gtest.h>
#include <iostream>

namespace {

// The vowel that ends a katakana syllable, 0 for ン, ッ and the like.
QChar vowelOf(QChar kana)
{
    static const QString rows[] = {
        QStringLiteral("アカサタナハマヤラワガザダバパァャヮ"), QStringLiteral("イキシチニヒミリギジヂビピィ"),
        QStringLiteral("ウクスツヌフムユルグズヅブプゥュヴ"), QStringLiteral("エケセテネヘメレゲゼデベペェ"),
        QStringLiteral("オコソトノホモヨロヲゴゾドボポォョ")};
    static const QString vowels = QStringLiteral("アイウエオ");
    for (int i = 0; i < 5; ++i) {
        if (rows[i].contains(kana))
            return vowels[i];
    }
    return {};
}

// How a reading sounds: katakana only, a long vowel written out (ー, and
// ウ after an o-syllable, イ after an e-syllable, as in トーキョー and
// トウキョウ), ヅ ヂ ヲ as ズ ジ オ.
QString soundKey(const QString& reading)
{
    const QString kana = speech::writtenKana(reading);
    QString key;
    for (const QChar c : kana) {
        const QChar vowel = key.isEmpty() ? QChar() : vowelOf(key.back());
        if (c == u'ー' && !vowel.isNull())
            key += vowel;
        else if (c == u'ウ' && vowel == u'オ')
            key += u'オ';
        else if (c == u'イ' && vowel == u'エ')
            key += u'エ';
        else if (c == u'ヅ')
            key += u'ズ';
        else if (c == u'ヂ')
            key += u'ジ';
        else if (c == u'ヲ')
            key += u'オ';
        else
            key += c;
    }
    return key;
}

struct NameReading {
    QString name;
    QString reading;
};

QList<NameReading> namesOf(const char* file)
{
    QFile in(QStringLiteral(FB_SOURCE_DIR "/tests/speech/names/") + QLatin1String(file));
    if (!in.open(QIODevice::ReadOnly))
        return {};
    QList<NameReading> names;
    for (const QByteArray& line : in.readAll().split('\n')) {
        const QStringList fields = QString::fromUtf8(line).trimmed().split(u',');
        if (fields.size() == 2 && !fields[0].startsWith(u'#'))
            names << NameReading{fields[0], fields[1]};
    }
    return names;
}

struct Share {
    int right = 0;
    int all = 0;
    double percent() const { return all ? 100.0 * right / all : 0; }
};

Share readRight(const speech::JapaneseReader& reader, const QList<NameReading>& names, bool listMisread)
{
    Share share;
    for (const NameReading& name : names) {
        const QString spoken = speech::spokenKana(reader.phrases(name.name));
        ++share.all;
        if (soundKey(spoken) == soundKey(name.reading))
            ++share.right;
        else if (listMisread)
            std::cout << name.name.toStdString() << "\t" << spoken.toStdString() << "\t" << name.reading.toStdString()
                      << "\n";
    }
    return share;
}

TEST(StopNameReading, SoundKeyHearsLongVowelsAlike)
{
    EXPECT_EQ(soundKey(QStringLiteral("トーキョー")), soundKey(QStringLiteral("とうきょう")));
    EXPECT_EQ(soundKey(QStringLiteral("センセー")), soundKey(QStringLiteral("せんせい")));
    EXPECT_NE(soundKey(QStringLiteral("ミザワ")), soundKey(QStringLiteral("みさわ")));
}

TEST(StopNameReading, MostRealStopNamesAreReadRight)
{
    const std::unique_ptr<speech::JapaneseReader> reader = speech::openInstalledReader();
    ASSERT_TRUE(reader) << "no UTF-8 IPA dictionary for MeCab";
    const QList<NameReading> tuning = namesOf("tuning.csv");
    const QList<NameReading> judging = namesOf("judging.csv");
    ASSERT_GT(tuning.size(), 50);
    ASSERT_GT(judging.size(), 50);
    const Share tuned = readRight(*reader, tuning, qEnvironmentVariableIsSet("FB_LIST_MISREAD"));
    const Share judged = readRight(*reader, judging, false);
    std::cout << "tuning set: " << tuned.right << "/" << tuned.all << " = " << tuned.percent() << " %\n"
              << "judging set: " << judged.right << "/" << judged.all << " = " << judged.percent() << " %\n";
    RecordProperty("tuning_percent", int(tuned.percent()));
    RecordProperty("judging_percent", int(judged.percent()));
    EXPECT_GE(judged.percent(), 75.0);
}

}  // namespace
