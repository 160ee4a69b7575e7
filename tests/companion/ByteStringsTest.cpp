#include "companion/ApiLib.h"
#include "companion/Dialogs.h"
#include "platform/Cp932.h"

#include <gtest/gtest.h>

TEST(ByteStrings, LenAndMidCountBytes)
{
    const QByteArray name = cp932::encode(QStringLiteral("AB駅前"));  // 41 42 | 89 77 | 91 4f
    EXPECT_EQ(LenB_ASCII(name), 6);
    struct Case {
        int start, count;
        QByteArray expected;
    };
    const Case cases[] = {
        {1, 2, "AB"},
        {3, 2, cp932::encode(QStringLiteral("駅"))},
        {2, 2, QByteArray("B\x89", 2)},  // splits a double-byte character
        {5, 2, cp932::encode(QStringLiteral("前"))},
        {6, 2, QByteArray("\x4f", 1)},  // fewer at the end
        {7, 2, QByteArray()},           // none past the end
        {0, 2, QByteArray()},
    };
    for (const auto& c : cases)
        EXPECT_EQ(MidB_ASCII(name, c.start, c.count), c.expected) << c.start;
    EXPECT_EQ(LenB_ASCII(QByteArray()), 0);
}

TEST(FileFilter, SplitsNulSeparatedPairs)
{
    const QString text = QString::fromUtf8("Waveサウンド(*.wav)") + QChar(0) + "*.wav" + QChar(0) +
                         QString::fromUtf8("MP3サウンド(*.mp3)") + QChar(0) + "*.mp3" + QChar(0) + QChar(0);
    const auto pairs = parseFileFilter(text);
    ASSERT_EQ(pairs.size(), 2);
    EXPECT_EQ(pairs[0].description, QString::fromUtf8("Waveサウンド(*.wav)"));
    EXPECT_EQ(pairs[1].pattern, QStringLiteral("*.mp3"));
}
