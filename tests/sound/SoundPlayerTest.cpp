// The command strings the sound player sends, recorded in place of the
// multimedia interpreter.
#include "sound/SoundPlayer.h"
#include "platform/Cp932.h"
#include "platform/Files.h"
#include "platform/Mci.h"
#include "tests/support/FakeTime.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <vector>

namespace {

// Puts itself between the sound player and the interpreter for as long as it lives. The handler
// captures this, so the object must stay where it was built, and the destructor hands back an
// empty handler so that no later call reaches a dead log.
class CommandLog {
public:
    CommandLog()
    {
        // The command is recorded before it is answered, so one that is answered with an error
        // still shows in the log.
        mci::setMciHandler([this](const QByteArray& command) {
            commands << command;
            return answer(command);
        });
    }
    ~CommandLog() { mci::setMciHandler({}); }

    QList<QByteArray> commands;
    // What the interpreter is made to return, 0 for success. A test may swap it at any time, as
    // the handler looks it up at each command.
    std::function<int32_t(const QByteArray&)> answer = [](const QByteArray&) { return 0; };
};

// Each test gets a fresh fixture, so the log and the sleeps start empty. The log is declared last
// and so goes first, taking its handler away before the clock and the folder disappear.
class SoundPlayer : public ::testing::Test {
protected:
    // The base name is the front part of each alias: 742 and channel S1 give 742S1.
    void SetUp() override { files::setProgramBaseName(QStringLiteral("742")); }
    void TearDown() override { files::setProgramBaseName(QString()); }

    // An empty file is enough, since the commands are recorded and nothing decodes the sound.
    QString touch(const QString& name)
    {
        const QString path = dir.filePath(name);
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        return path;
    }

    // The expected commands, with %1 standing for the quoted path.
    QList<QByteArray> expected(const QStringList& lines, const QString& path)
    {
        QList<QByteArray> out;
        // The line is copied first because replace changes the string in place. Encoding comes
        // last, so that the path is in the same bytes as the recorded command.
        for (const QString& line : lines)
            out << cp932::encode(QString(line).replace(QStringLiteral("%1"), path));
        return out;
    }

    // As a vector: comparing two empty QList<int> trips the sanitizer in Qt 6.4.
    std::vector<int> sleeps() const { return {time.sleeps.begin(), time.sleeps.end()}; }

    QTemporaryDir dir;
    FakeTime time;
    CommandLog log;
};

struct PlayCase {
    const char* fileName;
    sound::Channel channel;
    sound::Wait wait;
    int afterWait;
    QStringList commands;
    // An afterWait of 0 still gives one sleep of 0 once a file has played; an empty list means
    // that no sleep was asked for.
    std::vector<int> sleeps;
};

TEST_F(SoundPlayer, SendsTheCommandsForEachKindOfFile)
{
    // The extension picks the device type, whatever its letter case. Wait::No sends stop and then
    // a play that returns at once, while UntilEnd leaves out stop and ends play with wait. For
    // .midi and .ogg the channel is closed and nothing more happens, so even the 50 asked for
    // voice.ogg is not slept.
    const QList<PlayCase> cases{
        {"click.wav",
         sound::Channel::S1,
         sound::Wait::No,
         0,
         {"close 742S1", "open \"%1\" type waveaudio alias 742S1 wait", "stop 742S1", "play 742S1 from 0"},
         {0}},
        {"Chime.Wav",
         sound::Channel::S2,
         sound::Wait::UntilEnd,
         120,
         {"close 742S2", "open \"%1\" type waveaudio alias 742S2 wait", "play 742S2 from 0 wait"},
         {120}},
        {"駅 チャイム.WAV",
         sound::Channel::S3,
         sound::Wait::No,
         0,
         {"close 742S3", "open \"%1\" type waveaudio alias 742S3 wait", "stop 742S3", "play 742S3 from 0"},
         {0}},
        {"tune.mp3",
         sound::Channel::S1,
         sound::Wait::No,
         0,
         {"close 742S1", "open \"%1\" type mpegvideo alias 742S1 wait", "stop 742S1", "play 742S1 from 0"},
         {0}},
        {"song.mid",
         sound::Channel::S2,
         sound::Wait::UntilEnd,
         0,
         {"close 742S2", "open \"%1\" type sequencer alias 742S2 wait", "play 742S2 from 0 wait"},
         {0}},
        {"song.midi", sound::Channel::S1, sound::Wait::No, 0, {"close 742S1"}, {}},
        {"voice.ogg", sound::Channel::S1, sound::Wait::UntilEnd, 50, {"close 742S1"}, {}},
    };
    for (const PlayCase& c : cases) {
        SCOPED_TRACE(c.fileName);
        // The cases share one fixture, so what the case before left behind has to go.
        log.commands.clear();
        time.sleeps.clear();
        const QString path = touch(QString::fromUtf8(c.fileName));
        sound::playSoundFile(path, c.channel, c.wait, c.afterWait);
        EXPECT_EQ(log.commands, expected(c.commands, path));
        EXPECT_EQ(sleeps(), c.sleeps);
    }
}

TEST_F(SoundPlayer, PathsAreSentInCodePage932)
{
    const QString path = touch(QStringLiteral("駅.wav"));
    sound::playSoundFile(path, sound::Channel::S1);
    // Command 0 is the close and command 1 the open that carries the path; the size is asserted
    // before indexing.
    ASSERT_GE(log.commands.size(), 2);
    EXPECT_TRUE(log.commands[1].contains("\x89\x77.wav\""));
}

TEST_F(SoundPlayer, EmptyOrMissingFileSendsNothing)
{
    // Unlike a file of an unsupported type, these do not even close the channel, so a sound
    // already playing there would not be cut off.
    for (const QString& name :
         {QString(), dir.filePath(QStringLiteral("missing.wav")), QStringLiteral("/no/such/folder/a.wav")}) {
        sound::playSoundFile(name, sound::Channel::S1, sound::Wait::UntilEnd, 100);
        EXPECT_TRUE(log.commands.isEmpty()) << qPrintable(name);
        EXPECT_TRUE(time.sleeps.isEmpty());
    }
}

TEST_F(SoundPlayer, FindsTheFileIgnoringLetterCaseAndSendsItsRealName)
{
    const QString onDisk = touch(QStringLiteral("KEY.WAV"));
    sound::playSoundFile(dir.filePath(QStringLiteral("key.wav")), sound::Channel::S1);
    ASSERT_EQ(log.commands.size(), 4);
    EXPECT_EQ(log.commands[1],
              cp932::encode(QStringLiteral("open \"%1\" type waveaudio alias 742S1 wait").arg(onDisk)));
}

TEST_F(SoundPlayer, FailedOpenPlaysNothing)
{
    // Only the open fails, here with 296; the close before it still succeeds. Neither play nor the
    // sleep of 100 may follow.
    log.answer = [](const QByteArray& command) { return command.startsWith("open") ? 296 : 0; };
    const QString path = touch(QStringLiteral("broken.wav"));
    sound::playSoundFile(path, sound::Channel::S2, sound::Wait::UntilEnd, 100);
    EXPECT_EQ(log.commands, expected({"close 742S2", "open \"%1\" type waveaudio alias 742S2 wait"}, path));
    EXPECT_TRUE(time.sleeps.isEmpty());
}

TEST_F(SoundPlayer, CloseAllSoundsClosesTheFourAliasesWhateverTheyAnswer)
{
    log.answer = [](const QByteArray&) { return 263; };
    // Replaces the 742 from SetUp, which shows that the aliases follow the name in force at the
    // call. An error from one close must not keep the others from being sent.
    files::setProgramBaseName(QStringLiteral("board"));
    sound::closeAllSounds();
    EXPECT_EQ(log.commands, (QList<QByteArray>{"close boardS1", "close boardS2", "close boardS3", "close boardS4"}));
}

}  // namespace
