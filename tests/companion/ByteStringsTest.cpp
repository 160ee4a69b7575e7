/*
 * Checks the byte-wise string helpers on code page 932 text, the splitting of a NUL-separated
 * filter string, and the choosers' handling of paths. The chooser test opens no real dialog:
 * scripted handlers return whatever the variable answer holds at that moment, so one setup serves
 * both the accepted and the refused path. Scripted message boxes record the warnings, which lets
 * the test count them and read their text.
 */
#include "companion/CompanionLibrary.h"
#include "companion/Dialogs.h"
#include "platform/Cp932.h"
#include "tests/support/ScriptedDialogs.h"
#include "tests/support/ScriptedMsgBox.h"

#include <gtest/gtest.h>

TEST(ByteStrings, LenAndMidCountBytes)
{
    const QByteArray name = cp932::encode(QStringLiteral("AB駅前"));  // 41 42 | 89 77 | 91 4f
    EXPECT_EQ(byteLength(name), 6);
    struct Case {
        int start, count;
        QByteArray expected;
    };
    // Positions count from 1 and in bytes, not characters. Of the six bytes, start 2 with count 2
    // takes 42 and 89, half of a character, and start 6 has one byte left to give.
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
        EXPECT_EQ(bytesFrom(name, c.start, c.count), c.expected) << c.start;
    EXPECT_EQ(byteLength(QByteArray()), 0);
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

TEST(Choosers, APathThatCodePage932CannotHoldIsRefused)
{
    // Sent as code page 932, "café" would come back as "caf?" and name no
    // file: the choice is refused with a word, as if cancelled.
    ScriptedDialogs dialogs;
    ScriptedMsgBox boxes;
    const QString odd = QStringLiteral("/home/ユーザー/café/鐘.wav");
    const QString fine = QStringLiteral("/home/ユーザー/音声/鐘.wav");
    QString answer;
    dialogs.onFile = [&](const QList<FileFilter>&, const QString&) { return answer; };
    dialogs.onFolder = [&](const QString&) { return answer; };
    // The explicit length keeps the embedded NULs: 11 + 1 + 5 + 2 = 19 bytes. Without it the array
    // would end at the first NUL and lose the pattern.
    const QByteArray filter("Wave(*.wav)\0*.wav\0\0", 19);

    answer = fine;
    EXPECT_EQ(cp932::decode(runFileDialog(nullptr, 0, filter, {}, "t")), fine);
    EXPECT_EQ(cp932::decode(runFolderDialog(nullptr, "p")), fine);
    EXPECT_TRUE(boxes.calls.isEmpty());

    answer = odd;
    EXPECT_TRUE(runFileDialog(nullptr, 0, filter, {}, "t").isEmpty());
    EXPECT_TRUE(runFolderDialog(nullptr, "p").isEmpty());
    // One warning for each chooser, and none left over from the path that fits.
    ASSERT_EQ(boxes.calls.size(), 2);
    for (const MessageBoxCall& call : boxes.calls)
        EXPECT_TRUE(call.prompt.contains(odd)) << call.prompt.toStdString();
}
