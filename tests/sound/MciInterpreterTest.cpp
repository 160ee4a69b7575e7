// The multimedia command interpreter: what reaches the audio back end for
// each command string, and the error numbers it answers.
#include "platform/Cp932.h"
#include "platform/Mci.h"
#include "tests/sound/RecordingBackend.h"

#include <gtest/gtest.h>

namespace {

using platform::OpenResult;

// One command, the number it must answer (0 for success) and the calls it must cause. An empty
// list means that the back end must not be reached.
struct Step {
    const char* command;
    int32_t code;
    QStringList calls;  // what the back end sees for this command
};

// Sends the steps to one interpreter, so a device opened in one step is still open in the next.
// Steps that should not affect each other need separate calls.
void runSteps(const QList<Step>& steps)
{
    RecordingBackend backend;
    mci::Interpreter interpreter(backend);
    for (const Step& step : steps) {
        SCOPED_TRACE(step.command);
        // Clearing before each command lets step.calls list just that command's calls and not the
        // whole history.
        backend.calls.clear();
        EXPECT_EQ(interpreter.send(QByteArray(step.command)), step.code);
        EXPECT_EQ(backend.calls, step.calls);
    }
}

// A device takes the lowest free channel: 742S1 gets 0 and 742s2 gets 1, and once 742S1 is closed,
// other gets 0 again. Aliases and keywords match in any case, and a tab separates words as a space
// does. Only on play does wait add a call. A duplicate alias is refused before the back end is
// asked to open anything.
TEST(MciInterpreter, AliasesMapToChannelsThroughOpenPlayStopClose)
{
    runSteps({
        {"open \"/s/a b.wav\" type waveaudio alias 742S1 wait", 0, {"open 0 /s/a b.wav"}},
        {"open /s/c.mid type Sequencer alias 742s2", 0, {"open 1 /s/c.mid"}},
        {"OPEN /s/d.mp3 TYPE mpegvideo ALIAS 742S1", mci::DuplicateAlias, {}},
        {"play 742s1 from 0 wait", 0, {"play 0", "wait 0"}},
        {"play   742S2\tfrom 0", 0, {"play 1"}},
        {"stop 742S2 wait", 0, {"stop 1"}},
        {"play 742S2", 0, {"play 1"}},
        {"close 742S1", 0, {"close 0"}},
        {"play 742S1 from 0", mci::InvalidDeviceName, {}},
        {"close 742S1", mci::InvalidDeviceName, {}},
        {"open /s/e.wav type waveaudio alias other", 0, {"open 0 /s/e.wav"}},
        {"close all", 0, {"close 1", "close 0"}},
        {"stop other", mci::InvalidDeviceName, {}},
    });
}

// The file name takes the place of the alias and, like one, matches in any case: /S/A.WAV finds
// /s/a.wav.
TEST(MciInterpreter, WithoutAnAliasTheDeviceIsNamedByItsFile)
{
    runSteps({
        {"open /s/a.wav type waveaudio", 0, {"open 0 /s/a.wav"}},
        {"play /S/A.WAV from 0", 0, {"play 0"}},
        {"close /s/a.wav", 0, {"close 0"}},
    });
}

// A command of blanks counts as missing, and a name in empty quotes as no name.
TEST(MciInterpreter, MalformedCommandsAnswerTheirErrorAndReachNothing)
{
    const QList<std::pair<const char*, int32_t>> cases{
        {"", mci::MissingCommandString},
        {"   ", mci::MissingCommandString},
        {"pause 742S1", mci::UnrecognizedCommand},
        {"play 742S1 from 0", mci::InvalidDeviceName},
        {"open \"/s/a.wav type waveaudio alias A", mci::NoClosingQuote},
        {"open", mci::MissingDeviceName},
        {"open \"\" type waveaudio alias A", mci::MissingDeviceName},
        {"open /s/a.wav alias A", mci::DeviceTypeRequired},
        {"open /s/a.wav type cdaudio alias A", mci::InvalidDeviceName},
        {"open /s/a.wav type waveaudio alias", mci::MissingStringArgument},
        {"open /s/a.wav type", mci::MissingStringArgument},
        {"open /s/a.wav type waveaudio alias A shareable", mci::UnrecognizedKeyword},
        {"close", mci::MissingDeviceName},
        {"status", mci::MissingDeviceName},
    };
    // Each command gets an interpreter of its own with no device open, which is why a well-formed
    // play answers InvalidDeviceName. The empty list requires that no call came through.
    for (const auto& [command, code] : cases)
        runSteps({{command, code, {}}});
}

// The ways to be wrong answer differently: 5 is a number but not a supported start, x is no
// number, and a bare from lacks its value. The device stays open throughout, or the later steps
// would answer InvalidDeviceName.
TEST(MciInterpreter, PlayTakesOnlyFromZero)
{
    runSteps({
        {"open /s/a.wav type waveaudio alias A", 0, {"open 0 /s/a.wav"}},
        {"play A from 5", mci::UnsupportedFunction, {}},
        {"play A from x", mci::BadInteger, {}},
        {"play A from", mci::MissingParameter, {}},
        {"play A to 5", mci::UnrecognizedKeyword, {}},
    });
}

TEST(MciInterpreter, AFileTheBackEndCannotOpenLeavesNoDevice)
{
    const QList<std::pair<OpenResult, int32_t>> cases{
        {OpenResult::FileNotFound, mci::FileNotFound},
        {OpenResult::InvalidFile, mci::InvalidFile},
        {OpenResult::NoDevice, mci::HardwareError},
    };
    // The back end is told beforehand how to answer for bad.wav. After the failed open the alias
    // must be unknown to play and free for another file.
    for (const auto& [result, code] : cases) {
        RecordingBackend backend;
        backend.openResults[QStringLiteral("/s/bad.wav")] = result;
        mci::Interpreter interpreter(backend);
        EXPECT_EQ(interpreter.send("open /s/bad.wav type waveaudio alias A wait"), code);
        EXPECT_EQ(interpreter.send("play A from 0"), mci::InvalidDeviceName);
        EXPECT_EQ(interpreter.send("open /s/good.wav type waveaudio alias A"), 0) << "the alias stays free";
    }
}

TEST(MciInterpreter, StatusRepliesInTheBuffer)
{
    RecordingBackend backend;
    mci::Interpreter interpreter(backend);
    // Starts with other text in it, so the empty string expected after open proves that a command
    // without a reply clears the buffer.
    char reply[16] = "junk";
    EXPECT_EQ(interpreter.send("open /s/a.wav type waveaudio alias A", reply, sizeof reply), 0);
    EXPECT_STREQ(reply, "");
    EXPECT_EQ(interpreter.send("status A mode", reply, sizeof reply), 0);
    EXPECT_STREQ(reply, "stopped");
    interpreter.send("play A from 0");
    EXPECT_EQ(interpreter.send("status A mode wait", reply, sizeof reply), 0);
    EXPECT_STREQ(reply, "playing");
    EXPECT_EQ(interpreter.send("status A length", reply, sizeof reply), 0);
    EXPECT_STREQ(reply, "1234");
    // "playing" needs 7 characters and the closing zero, 8 bytes in all. With 7 the reply is left
    // empty and not cut short.
    EXPECT_EQ(interpreter.send("status A mode", reply, 7), mci::ParamOverflow);
    EXPECT_STREQ(reply, "");
    EXPECT_EQ(interpreter.send("status A", reply, sizeof reply), mci::MissingParameter);
    EXPECT_EQ(interpreter.send("status A volume", reply, sizeof reply), mci::UnrecognizedKeyword);
    EXPECT_EQ(interpreter.send("status B mode", reply, sizeof reply), mci::InvalidDeviceName);
}

// The second byte of ソ in code page 932 is 0x5C, the ASCII backslash, so a command split byte by
// byte could take half a character for a sign of its own. The alias is Japanese too and must be
// found again by play.
TEST(MciInterpreter, CommandsAreReadAsCodePage932)
{
    RecordingBackend backend;
    mci::Interpreter interpreter(backend);
    EXPECT_EQ(interpreter.send(cp932::encode(QStringLiteral("open \"/音/駅 ソ.wav\" type waveaudio alias 駅"))), 0);
    EXPECT_EQ(backend.calls, QStringList{QStringLiteral("open 0 /音/駅 ソ.wav")});
    EXPECT_EQ(interpreter.send(cp932::encode(QStringLiteral("play 駅 from 0"))), 0);
}

// Alias A0 takes channel 0, A1 channel 1 and so on, until none is left. Closing A3 frees channel
// 3, and the next open must get exactly that one. The same file may be open many times, since the
// aliases differ.
TEST(MciInterpreter, EveryChannelInUseRefusesAnotherDevice)
{
    RecordingBackend backend;
    mci::Interpreter interpreter(backend);
    for (int i = 0; i < platform::kAudioChannels; ++i)
        ASSERT_EQ(interpreter.send(QStringLiteral("open /s/a.wav type waveaudio alias A%1").arg(i).toLatin1()), 0);
    EXPECT_EQ(interpreter.send("open /s/a.wav type waveaudio alias more"), mci::OutOfMemory);
    EXPECT_EQ(interpreter.send("close A3"), 0);
    backend.calls.clear();
    EXPECT_EQ(interpreter.send("open /s/a.wav type waveaudio alias more"), 0);
    EXPECT_EQ(backend.calls, QStringList{QStringLiteral("open 3 /s/a.wav")});
}

// While a handler is set, sendMciCommand passes it the command bytes unchanged and returns its
// result; 7 is just a number to recognize.
TEST(MciInterpreter, AHandlerReplacesTheInterpreter)
{
    QList<QByteArray> seen;
    mci::setMciHandler([&](const QByteArray& command) {
        seen << command;
        return 7;
    });
    EXPECT_EQ(sendMciCommand("close x", nullptr, 0, nullptr), 7);
    // The handler is process-wide and refers to seen, a local variable, so it has to be removed
    // before this test returns.
    mci::setMciHandler({});
    EXPECT_EQ(seen, QList<QByteArray>{"close x"});
}

}  // namespace
