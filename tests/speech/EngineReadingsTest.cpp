// The engine speaks with the readings files: the user's in the settings
// folder, the route's beside its tape winning, and the 読み page of its
// dialog that edits the user's file and tries entries.
#include "SpeechSinks.h"

#include "platform/Readings.h"
#include "platform/VoiceDialog.h"
#include "tests/support/ScriptedDialogs.h"
#include "tests/support/ScriptedMsgBox.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <sys/stat.h>

namespace {

// A name that the readings give a long reading, so that its speech is
// measurably longer than without.
const QString kName = QStringLiteral("七戸");
const QString kLongReading = QStringLiteral("しちのへとわだえきまえちゅうおうしゃこいりぐち");

void writeFile(const QString& path, const QByteArray& bytes)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

double secondsOf(speech::SpeechEngine& engine, KeepingSink& sink, const QString& text)
{
    engine.speakText(text);
    awaitSilence(engine);
    return sink.seconds();
}

class EngineReadings : public ::testing::Test {
protected:
    void TearDown() override { QFile::remove(speech::userReadingsPath()); }

    std::shared_ptr<KeepingSink> sink = std::make_shared<KeepingSink>();
    ScriptedDialogs dialogs;
};

TEST_F(EngineReadings, UserFileThenRouteFileWins)
{
    QFile::remove(speech::userReadingsPath());
    auto plain = engineInto(sink);
    ASSERT_TRUE(plain);
    const double without = secondsOf(*plain, *sink, kName);
    plain.reset();

    writeFile(speech::userReadingsPath(), (kName + u',' + kLongReading + u'\n').toUtf8());
    const auto engine = engineInto(sink);
    ASSERT_TRUE(engine);
    const double withUser = secondsOf(*engine, *sink, kName);
    EXPECT_GT(withUser, without * 3);

    QTemporaryDir route;
    writeFile(route.filePath(QStringLiteral("readings.csv")), (kName + QStringLiteral(",しちのへ\n")).toUtf8());
    engine->setRouteFolder(route.path() + u'/');
    const double withRoute = secondsOf(*engine, *sink, kName);
    EXPECT_LT(withRoute, withUser / 2);
    engine->setRouteFolder(QString());
    EXPECT_NEAR(secondsOf(*engine, *sink, kName), withUser, 0.05);
}

TEST_F(EngineReadings, DialogSavesTheEntriesAndTriesThemUnsaved)
{
    writeFile(speech::userReadingsPath(), "三沢,みさわ\nbad\n");
    const auto engine = engineInto(sink);
    ASSERT_TRUE(engine);
    double tried = 0;
    speech::ReadingsEdit asked;
    dialogs.onVoice = [&](speech::VoiceDialogCall& call) {
        asked = call.readings;
        call.readings.tryText(call.settings, kName, {{kName, kLongReading}});
        awaitSilence(*engine);
        tried = sink->seconds();
        call.readings.entries << speech::ReadingEntry{kName, kLongReading};
        return true;
    };
    engine->showSettingsDialog(nullptr, QStringLiteral("音声の調節"));
    EXPECT_EQ(asked.entries, (QList<speech::ReadingEntry>{{QStringLiteral("三沢"), QStringLiteral("みさわ")}}));
    ASSERT_EQ(asked.problems.size(), 1);
    EXPECT_TRUE(asked.problems[0].startsWith(speech::userReadingsPath() + QStringLiteral(":2: ")));

    // Saved whole, the skipped line kept in a copy, and spoken from now on.
    const speech::ReadingsLoad saved = speech::loadReadingsFile(speech::userReadingsPath());
    EXPECT_EQ(saved.entries,
              (QList<speech::ReadingEntry>{{QStringLiteral("三沢"), QStringLiteral("みさわ")}, {kName, kLongReading}}));
    QFile copy(speech::userReadingsPath() + QStringLiteral(".bak"));
    ASSERT_TRUE(copy.open(QIODevice::ReadOnly));
    EXPECT_EQ(copy.readAll(), QByteArray("三沢,みさわ\nbad\n"));
    EXPECT_NEAR(secondsOf(*engine, *sink, kName), tried, 0.05);
    QFile::remove(copy.fileName());
}

// A named pipe in the user file's place is neither read nor copied (either
// would wait for a writer for good): the save is refused with a box that
// names the file, and the pipe stays.
TEST_F(EngineReadings, PipeInTheUserFilesPlaceIsKeptAndTheSaveSaysWhy)
{
    const QString path = speech::userReadingsPath();
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile::remove(path);
    ASSERT_EQ(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
    const auto engine = engineInto(sink);
    ASSERT_TRUE(engine);
    ScriptedMsgBox boxes;
    dialogs.onVoice = [&](speech::VoiceDialogCall& call) {
        call.readings.entries << speech::ReadingEntry{kName, kLongReading};
        return true;
    };
    engine->showSettingsDialog(nullptr, QStringLiteral("音声の調節"));
    ASSERT_EQ(boxes.calls.size(), 1);
    EXPECT_EQ(boxes.calls[0].prompt, QStringLiteral("読みのファイルを保存できませんでした。\n") + path +
                                         QStringLiteral(": 通常のファイルではなく、名前付きパイプです"));
    EXPECT_EQ(QFileInfo(path).isFile(), false);
    EXPECT_TRUE(QFileInfo::exists(path));
    QFile::remove(path + QStringLiteral(".bak"));
}

TEST_F(EngineReadings, CancelledDialogWritesNothing)
{
    QFile::remove(speech::userReadingsPath());
    const auto engine = engineInto(sink);
    ASSERT_TRUE(engine);
    dialogs.onVoice = [&](speech::VoiceDialogCall& call) {
        call.readings.entries << speech::ReadingEntry{kName, kLongReading};
        return false;
    };
    engine->showSettingsDialog(nullptr, QStringLiteral("音声の調節"));
    EXPECT_FALSE(QFile::exists(speech::userReadingsPath()));
}

}  // namespace
