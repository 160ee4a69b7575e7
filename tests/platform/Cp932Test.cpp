#include "platform/Cp932.h"

#include <QList>
#include <gtest/gtest.h>

TEST(Cp932, RoundTripsBoardTextsWithWindowsTable)
{
    struct Case {
        const char* text;
        QByteArray bytes;
    };
    const Case cases[] = {
        {"系統設定①", QByteArray::fromHex("8c6e939d90dd92e88740")},
        {"ｽｸﾛｰﾙ", QByteArray::fromHex("bdb8dbb0d9")},
        {"A1 ー", QByteArray::fromHex("413120815b")},
        {"", QByteArray()},
    };
    for (const auto& c : cases) {
        bool ok = false;
        const QString text = QString::fromUtf8(c.text);
        EXPECT_EQ(cp932::encode(text, &ok), c.bytes) << c.text;
        EXPECT_TRUE(ok);
        EXPECT_EQ(cp932::decode(c.bytes, &ok), text) << c.text;
        EXPECT_TRUE(ok);
    }
}

TEST(Cp932, CharacterOutsideTheTableBecomesQuestionMark)
{
    bool ok = true;
    // U+00E9 and U+1F68C (a bus, a surrogate pair) have no code page 932 form.
    EXPECT_EQ(cp932::encode(QString::fromUtf8("駅é🚌"), &ok), QByteArray::fromHex("8977") + "??");
    EXPECT_FALSE(ok);
    EXPECT_FALSE(cp932::canEncode(QStringLiteral("é")));
    EXPECT_TRUE(cp932::canEncode(QStringLiteral("停留所")));
}

TEST(Cp932, ALoneSurrogateIsOneCharacterAndTakesNothingWithIt)
{
    // A high surrogate is a pair only when a low one follows it.
    const QChar high(char16_t(0xD800)), low(char16_t(0xDC00));
    const QList<std::pair<QString, QByteArray>> cases{
        {QString(high) + QStringLiteral("AB"), "?AB"},
        {QString(low) + QStringLiteral("AB"), "?AB"},
        {QStringLiteral("A") + high, "A?"},
        {QString(high) + high + QStringLiteral("A"), "??A"},
        {QString(high) + low + QStringLiteral("A"), "?A"},  // a real pair, outside the table
    };
    for (const auto& [text, bytes] : cases) {
        bool ok = true;
        EXPECT_EQ(cp932::encode(text, &ok), bytes) << bytes.constData();
        EXPECT_FALSE(ok);
    }
}

TEST(Cp932, InvalidBytesDecodeToMiddleDot)
{
    bool ok = true;
    // A lone lead byte at the end, and a byte that is no character.
    EXPECT_EQ(cp932::decode(QByteArray::fromHex("41a0") + QByteArray::fromHex("89"), &ok), QString::fromUtf8("A・・"));
    EXPECT_FALSE(ok);
}
