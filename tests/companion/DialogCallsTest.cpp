// The companion library's dialog calls: the filter text and the paths that
// code page 932 cannot hold.
#include "companion/CompanionLibrary.h"
#include "companion/Dialogs.h"
#include "tests/support/ScriptedDialogs.h"
#include "tests/support/ScriptedMsgBox.h"

#include <gtest/gtest.h>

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
    const QList<FileFilter> filters{{QStringLiteral("Wave(*.wav)"), QStringLiteral("*.wav")}};

    answer = fine;
    EXPECT_EQ(runFileDialog(nullptr, filters, QStringLiteral("t")), fine);
    EXPECT_EQ(runFolderDialog(nullptr, QStringLiteral("p")), fine);
    EXPECT_TRUE(boxes.calls.isEmpty());

    answer = odd;
    EXPECT_TRUE(runFileDialog(nullptr, filters, QStringLiteral("t")).isEmpty());
    EXPECT_TRUE(runFolderDialog(nullptr, QStringLiteral("p")).isEmpty());
    ASSERT_EQ(boxes.calls.size(), 2);
    for (const MessageBoxCall& call : boxes.calls)
        EXPECT_TRUE(call.prompt.contains(odd)) << call.prompt.toStdString();
}
