// The announcement tape through a recording speech engine, a host that
// stands for the control panel and the options, and the sound commands.
#include "TapeFixture.h"

namespace {

using namespace tape;

// Ten lines: line n says "n行目"; line 4 holds a comma in its quoted text.
QString tenLines()
{
    QString text;
    for (int n = 1; n <= 10; ++n) {
        const QString speech =
            n == 4 ? QStringLiteral("\"4行目、市民センター,です\"") : QStringLiteral("%1行目").arg(n);
        const int stepFlag = n == 1 || n == 10 ? 1 : 0;
        const int soundFlag = n == 2 ? 2 : n == 3 ? 4 : n == 5 ? 1 : 0;
        text += QStringLiteral("%1,%2,%3\r\n").arg(speech).arg(stepFlag).arg(soundFlag);
    }
    return text;
}

class Tape : public TapeFixture {
protected:
    void SetUp() override
    {
        TapeFixture::SetUp();
        for (int place = 3; place <= 6; ++place)
            host.sounds[place] = sounds.file(QStringLiteral("pre%1.wav").arg(place));
        writeTape(QStringLiteral("12tp.csv"), tenLines());
        // Speech has to be started before the load, because a load enables the buttons only when
        // there is an engine.
        startSpeech();
        load(QStringLiteral("12"));
        takeCalls();
    }

    // Winds forward until the tape is at pos, then forgets the calls made on the way. It never
    // winds back, and pos must not exceed the number of lines, as the tape stays put at its end
    // and the loop would not finish.
    void windTo(int pos)
    {
        while (position() < pos)
            windForward();
        takeCalls();
    }

    // The commands that play the sound of a place under an alias.
    QStringList playing(int place, const QString& alias, bool wait) const
    {
        // The alias is the program's base name, set to 742 by the fixture, followed by S2 or S3.
        const QString device = QStringLiteral("742") + alias;
        QStringList commands{
            QStringLiteral("mci close ") + device,
            QStringLiteral("mci open \"%1\" type waveaudio alias %2 wait").arg(host.sounds[place], device)};
        // A sound that is waited for is played straight after opening. One that runs on beside the
        // speech is first stopped, and its play command has no "wait".
        if (wait)
            return commands << QStringLiteral("mci play %1 from 0 wait").arg(device);
        return commands << QStringLiteral("mci stop ") + device << QStringLiteral("mci play %1 from 0").arg(device);
    }
};

TEST_F(Tape, SpeechStartsReadyAndALoadEnablesTheButtons)
{
    EXPECT_EQ(speech.log->created, 1);
    EXPECT_TRUE(speechReady());
    EXPECT_EQ(host.caption, QStringLiteral("音合使用可"));
    EXPECT_TRUE(host.groupEnabled);
    EXPECT_TRUE(host.buttonsEnabled);
    EXPECT_EQ(lineCount(), 10);
    EXPECT_EQ(position(), 0);
    EXPECT_TRUE(groupUsable());
}

TEST_F(Tape, ForwardAfterALoadSpeaksLineOne)
{
    windForward();
    EXPECT_EQ(position(), 1);
    EXPECT_EQ(takeCalls(), speaking(QStringLiteral("1行目")));
    EXPECT_TRUE(currentLineSteps());
}

TEST_F(Tape, BackAfterALoadMovesToLineOneSilently)
{
    windBack();
    EXPECT_EQ(position(), 1);
    EXPECT_TRUE(takeCalls().isEmpty());
    EXPECT_TRUE(currentLineSteps());  // so the board steps back too
}

TEST_F(Tape, EndsKeepThePositionAndSpeakNothing)
{
    windTo(10);
    windForward();
    EXPECT_EQ(position(), 10);
    EXPECT_TRUE(takeCalls().isEmpty());
    EXPECT_TRUE(currentLineSteps());

    // The tape is already at 10, so this moves nothing and only clears the log.
    windTo(10);
    while (position() > 1)
        windBack();
    takeCalls();
    windBack();
    EXPECT_EQ(position(), 1);
    EXPECT_TRUE(takeCalls().isEmpty());
}

TEST_F(Tape, PreBroadcastSoundBeforeTheSpeech)
{
    struct Case {
        bool always;
        bool wait;
        bool forward;
        int line;
        int place;  // 0: no sound
    };
    const Case cases[] = {
        {false, true, true, 2, 5},                              // flag 2
        {false, false, true, 5, 4},                             // flag 1, spoken while it plays
        {false, true, true, 3, 0},                              // flag 4: none
        {false, true, true, 6, 0},                              // flag 0: none
        {true, true, true, 6, 3},                               // always: every line forward
        {true, true, true, 2, 3},   {true, true, false, 2, 5},  // back follows the flag all the same
        {true, false, false, 6, 0}, {false, true, false, 5, 4},
    };
    for (const Case& c : cases) {
        host.always = c.always;
        host.wait = c.wait;
        // Read before the tape moves; lineAt counts lines from 1, as position does.
        const QString text = lineAt(c.line).value().text;
        QStringList expected;
        if (c.forward) {
            windTo(c.line - 1);
            if (c.place)
                expected = playing(c.place, QStringLiteral("S3"), c.wait);
            windForward();
        } else {
            windTo(c.line + 1);
            // Going back plays under the alias S2, going forward under S3.
            if (c.place)
                expected = playing(c.place, QStringLiteral("S2"), c.wait);
            windBack();
        }
        expected << speaking(text);
        EXPECT_EQ(takeCalls(), expected) << "line " << c.line << (c.forward ? " forward" : " back");
        load(QStringLiteral("12"));
    }
}

TEST_F(Tape, EmptySoundFileOrMissingSoundStillSpeaks)
{
    host.always = true;
    host.sounds[3] = QString();
    windForward();
    EXPECT_EQ(takeCalls(), speaking(QStringLiteral("1行目")));
    host.sounds[3] = folder() + QStringLiteral("missing.wav");
    windForward();
    EXPECT_EQ(takeCalls(), speaking(QStringLiteral("2行目")));
}

TEST_F(Tape, QuotedCommaIsSpoken)
{
    windTo(3);
    windForward();
    EXPECT_EQ(speech.spoken(), QStringList{QStringLiteral("4行目、市民センター,です")});
}

TEST_F(Tape, EngineFailureCancelsAgain)
{
    speech.log->status = speech::EngineStatus::Failed;
    windForward();
    EXPECT_EQ(takeCalls(), speaking(QStringLiteral("1行目")) << QStringLiteral("CancelSpeech"));
    EXPECT_EQ(position(), 1);
}

TEST_F(Tape, ShorterTapeOfAnotherRoute)
{
    writeTape(QStringLiteral("7tp.csv"), QStringLiteral("a,0,0\r\nb,0,0\r\nc,0,0\r\nd,1,0\r\n"));
    // Position 6 lies beyond the four lines of the next tape, so the load must bring it back to 0.
    windTo(6);
    load(QStringLiteral("7"));
    EXPECT_EQ(lineCount(), 4);
    EXPECT_EQ(position(), 0);
    windTo(4);
    windForward();
    EXPECT_EQ(position(), 4);
    EXPECT_EQ(speech.spoken(), QStringList());
    EXPECT_EQ(lineAt(4).value().text, QStringLiteral("d"));
}

TEST_F(Tape, LoadNamesTheRouteFolderForItsReadings)
{
    // The fixture loaded route 12; a route without a tape file names it too,
    // since its readings.csv does not depend on the tape.
    load(QStringLiteral("99"));
    // One entry is from the load in SetUp and one from the load here, both naming the same folder.
    EXPECT_EQ(speech.log->routeFolders, (QStringList{folder(), folder()}));
}

TEST_F(Tape, StopThenForwardSpeaksTheNextLine)
{
    windForward();
    takeCalls();
    stopSpeaking();
    EXPECT_EQ(takeCalls(), QStringList{QStringLiteral("CancelSpeech")});
    windForward();
    EXPECT_EQ(takeCalls(), playing(5, QStringLiteral("S3"), true) << speaking(QStringLiteral("2行目")));
}

TEST_F(Tape, AdjustOpensTheVoiceSettingsOverTheWindow)
{
    showVoiceSettings();
    EXPECT_EQ(takeCalls(), QStringList{QStringLiteral("ShowSettingsDialog 音声の調節")});
    EXPECT_EQ(speech.log->dialogOwner, &host.window);
}

TEST_F(Tape, FileWithCapitalTIsFound)
{
    writeTape(QStringLiteral("30Tp.csv"), QStringLiteral("大文字,0,0\r\n"));
    load(QStringLiteral("30"));
    EXPECT_EQ(lineCount(), 1);
    EXPECT_EQ(lineAt(1).value().text, QStringLiteral("大文字"));
}

TEST_F(Tape, FailedLoadDisablesTheGroupUntilALoadSucceeds)
{
    // Besides the missing file: a quotation never closed, a flag that is no number, an overlong
    // line, bytes that do not decode, three megabytes without a line end, an empty file and one of
    // blank lines only. Where the first line is good it must not survive the fault that follows
    // it.
    const std::pair<const char*, QByteArray> files[] = {
        {"missing", QByteArray()},
        {"21", cp932::encode(QStringLiteral("一行目,1,0\r\n\"二行目、切れた"))},
        {"22", cp932::encode(QStringLiteral("一行目,1,0\r\n二行目,x,0\r\n"))},
        {"23", "a,1,0\r\n" + QByteArray(100'000, 'a') + ",1,0\r\n"},
        {"24", "a,1,0\r\n\x85\x40,1,0\r\n"},
        {"25", QByteArray(3 * 1024 * 1024, 'a')},
        {"26", QByteArray()},
        {"27", "\r\n \r\n"},
        {"28", "a,1,0\r\n\r\nb,0,0\r\n"},  // a blank line between two lines
        {"29", "a,1,0\r\n  \r\nb,0,0\r\n"},
        {"30", "a,1,0\r\n\"next\"1,0\r\n"},  // text after the closing mark, then two fields
    };
    for (const auto& [route, bytes] : files) {
        // Route 26 is written although it has no bytes, so an empty file is told apart from one
        // that does not exist.
        if (QByteArray(route) != "missing")
            writeBytes(QStringLiteral("%1tp.csv").arg(QLatin1String(route)), bytes);
        load(QStringLiteral("12"));
        windForward();
        ASSERT_TRUE(host.groupEnabled);
        takeCalls();

        load(QLatin1String(route));
        EXPECT_FALSE(host.groupEnabled) << route;
        EXPECT_TRUE(host.buttonsEnabled) << route;  // the buttons keep their state
        EXPECT_FALSE(groupUsable()) << route;
        EXPECT_EQ(lineCount(), 0) << route;
        // Nothing of route 12's tape or of the part that was read is spoken.
        windForward();
        windBack();
        EXPECT_TRUE(takeCalls().isEmpty()) << route;
        EXPECT_FALSE(currentLineSteps()) << route;
    }
    // The failures leave nothing behind that hinders the next good load.
    load(QStringLiteral("12"));
    EXPECT_TRUE(host.groupEnabled);
    EXPECT_TRUE(groupUsable());
}

// Uses TapeFixture as it is, with neither speech started nor a tape loaded, so each test can set
// the engine or the system name before startSpeech looks at them.
class TapeWithoutSpeech : public TapeFixture {};

TEST_F(TapeWithoutSpeech, EngineThatCannotBeMade)
{
    speech.log->creatable = false;
    // The host starts with the group disabled, so it is enabled here to show that startSpeech
    // itself turns it off.
    host.groupEnabled = true;
    startSpeech();
    EXPECT_FALSE(speechReady());
    EXPECT_EQ(host.caption, QStringLiteral("音合使用不可"));
    EXPECT_FALSE(host.groupEnabled);

    writeTape(QStringLiteral("12tp.csv"), tenLines());
    load(QStringLiteral("12"));
    EXPECT_EQ(lineCount(), 10);  // read, but the group stays as it is
    EXPECT_FALSE(host.groupEnabled);
    EXPECT_FALSE(host.buttonsEnabled);
    EXPECT_FALSE(groupUsable());
    windForward();  // no engine: ends quietly
    stopSpeaking();
    showVoiceSettings();
    EXPECT_TRUE(takeCalls().isEmpty());
}

TEST_F(TapeWithoutSpeech, NoSpeechSystemNeverStartsItNorLoads)
{
    host.os = QStringLiteral("Windows Vista");
    startSpeech();
    EXPECT_EQ(speech.log->created, 0);
    EXPECT_EQ(host.caption, QStringLiteral("音合使用不可"));
    writeTape(QStringLiteral("12tp.csv"), tenLines());
    // Compared with the count before the load and not with 0, as the tape is reached through free
    // functions and its state is not part of the fixture.
    const int32_t before = lineCount();
    load(QStringLiteral("12"));
    EXPECT_EQ(lineCount(), before);
    // On a system without speech the load leaves the tape as it was, whereas with an engine that
    // merely failed the lines are still read.
    EXPECT_FALSE(host.groupEnabled);
}

}  // namespace
