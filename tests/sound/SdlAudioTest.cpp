// The sound player on the real SDL_mixer back end (the dummy driver when
// the test runs headless): timing of waited and unwaited plays, MIDI and
// MP3, damaged files, and aliases sounding together or cutting each other off.
#include "platform/SdlAudio.h"
#include "platform/Files.h"
#include "platform/Mci.h"
#include "platform/MidiLength.h"
#include "platform/SdlLibrary.h"
#include "platform/SdlMemoryStream.h"
#include "sound/SoundPlayer.h"
#include "tests/sound/SoundFiles.h"
#include "tests/support/ScriptedMsgBox.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <csignal>
#include <gtest/gtest.h>

namespace {

using namespace soundfiles;

class RealAudio : public ::testing::Test {
protected:
    void SetUp() override { files::setProgramBaseName(QStringLiteral("742")); }
    void TearDown() override
    {
        sound::closeAllSounds();
        EXPECT_TRUE(boxes.calls.isEmpty());
        files::setProgramBaseName(QString());
    }

    QString file(const QString& name, const QByteArray& bytes) { return write(dir.path(), name, bytes); }

    // "status 742<suffix> <item>": the reply, or "error <code>".
    static QString status(const char* suffix, const char* item)
    {
        char reply[64] = {};
        const int32_t code = sendMciCommand(QByteArray("status 742") + suffix + ' ' + item, reply, sizeof reply);
        return code ? QStringLiteral("error %1").arg(code) : QString::fromLatin1(reply);
    }

    static qint64 timePlay(const QString& path, sound::Channel channel, sound::Wait wait)
    {
        QElapsedTimer timer;
        timer.start();
        sound::playSoundFile(path, channel, wait);
        return timer.elapsed();
    }

    QTemporaryDir dir;
    ScriptedMsgBox boxes;
};

TEST_F(RealAudio, WaitedPlayReturnsWhenTheSoundHasEnded)
{
    const QString path = file(QStringLiteral("short.wav"), wave(300));
    EXPECT_GE(timePlay(path, sound::Channel::S2, sound::Wait::UntilEnd), 250);
    EXPECT_EQ(status("S2", "mode"), QStringLiteral("stopped"));
    EXPECT_EQ(status("S2", "length"), QStringLiteral("300")) << "the device stays open after the sound";
}

TEST_F(RealAudio, UnwaitedPlayReturnsAtOnceWhileTheSoundPlays)
{
    const QString path = file(QStringLiteral("long.wav"), wave(2000));
    EXPECT_LT(timePlay(path, sound::Channel::S1, sound::Wait::No), 1000);
    EXPECT_EQ(status("S1", "mode"), QStringLiteral("playing"));
    EXPECT_EQ(status("S1", "length"), QStringLiteral("2000"));
}

TEST_F(RealAudio, MidiAndMp3OpenAndPlay)
{
    struct Case {
        const char* name;
        QByteArray bytes;
        int minimumMs;
    };
    const QList<Case> cases{
        {"tune.mid", midiFile(96, {noteTrack(96)}), 500},  // half a second at the default tempo
        {"tune.mp3", mp3(40), 1000},                       // 40 frames of 1152 samples
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        sound::playSoundFile(file(QLatin1String(c.name), c.bytes), sound::Channel::S3);
        EXPECT_EQ(status("S3", "mode"), QStringLiteral("playing"));
        EXPECT_GE(status("S3", "length").toInt(), c.minimumMs);
    }
}

TEST_F(RealAudio, ANoteLeftSoundingEndsWithTheFile)
{
    // A piano note struck with the hold pedal down and never released: the
    // decoder renders until the last voice is silent, which for a sustaining
    // instrument is never. The file's events end after a quarter second, so
    // the sound ends a release time later (the piano alone would ring ~20 s).
    const QByteArray held("\x00\xB0\x40\x7F\x00\x90\x3C\x64\x18\xFF\x2F\x00", 12);
    sound::playSoundFile(file(QStringLiteral("held.mid"), midiFile(96, {held})), sound::Channel::S3);
    EXPECT_EQ(status("S3", "mode"), QStringLiteral("playing"));
    EXPECT_LT(status("S3", "length").toInt(), 8000);
}

// Raises channel 0's volume envelope release (generator 38) to its longest
// through the SoundFont NRPN: about 100 s of ringing after a note ends.
const QByteArray kLongestRelease("\x00\xB0\x63\x78\x00\xB0\x62\x26\x00\xB0\x06\x7F\x00\xB0\x26\x7F", 16);

// Seconds of sound the decoder makes of a file, as the device will play it.
double decodedSeconds(const QByteArray& file)
{
    const std::optional<QByteArray> released = midi::withNotesReleasedAtEnd(file);
    if (!released)
        return -1;
    int frequency = 0, channels = 0;
    Uint16 format = 0;
    sdl::lib().Mix_QuerySpec(&frequency, &format, &channels);
    const sdl::MemoryStream stream(sdl::lib(), *released);
    Mix_Chunk* chunk = sdl::lib().Mix_LoadWAV_RW(stream.get(), 0);
    if (!chunk)
        return -1;
    const double seconds = chunk->alen / double(frequency * channels * (SDL_AUDIO_BITSIZE(format) / 8));
    sdl::lib().Mix_FreeChunk(chunk);
    return seconds;
}

TEST_F(RealAudio, TheMidiBoundHoldsAgainstTheDecoder)
{
    sound::playSoundFile(file(QStringLiteral("device.wav"), wave(10)), sound::Channel::S4);  // opens the device
    const QByteArray noteOn("\x00\x90\x3C\x64", 4);
    const QByteArray shortNoteOff("\x18\x80\x3C\x00\x00\xFF\x2F\x00", 8);  // an eighth of a second later
    const QByteArray slowestTempo("\x00\xFF\x51\x03\xFF\xFF\xFF", 7);      // 16.8 s a quarter note
    const QByteArray struckAndLetGo("\x90\x3C\x64\x00\x80\x3C\x00\x00\xFF\x2F\x00", 11);
    struct Case {
        const char* name;
        QByteArray file;
    };
    const Case cases[] = {
        // bounded at 0 s, it rang for 6.5 s
        {"a note held with no end", midiFile(96, {noteOn})},
        // bounded at an eighth of a second, it rang for 104 s
        {"a note with the longest release", midiFile(96, {kLongestRelease + noteOn + shortNoteOff})},
        // struck after 292 s of slow tempo: bounded, and accepted, at 292 s, it rang until 395 s
        {"the same after minutes of slow tempo",
         midiFile(96, {slowestTempo + kLongestRelease + quantity(1670) + struckAndLetGo})},
        // mono mode on channel 0 makes channel 1 deaf to all notes off: rendered until memory ran out
        {"a held organ note on a channel that ignores controllers",
         midiFile(96,
                  {QByteArray("\x00\xC1\x13\x00\x91\x3C\x64\x00\xB0\x7E\x01\x00\xB1\x7C\x00\x18\xFF\x2F\x00", 19)})},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::optional<double> bound = midi::playingSecondsBound(c.file);
        ASSERT_TRUE(bound.has_value());
        const double decoded = decodedSeconds(c.file);
        EXPECT_GT(decoded, 0);
        EXPECT_LE(decoded, *bound);
    }
}

TEST_F(RealAudio, AWaitedMidiPlayEndsWithinItsBound)
{
    // A short note whose release the file raised to 100 s: a waited play of
    // it blocked the windows for 102 s.
    const QByteArray file =
        midiFile(96, {kLongestRelease + QByteArray("\x00\x90\x3C\x64\x18\x80\x3C\x00\x00\xFF\x2F\x00", 12)});
    const double bound = midi::playingSecondsBound(file).value_or(0);
    const QString path = this->file(QStringLiteral("ringing.mid"), file);
    ASSERT_EQ(sendMciCommand("open \"" + path.toUtf8() + "\" type sequencer alias 742S2 wait"), 0);
    EXPECT_LE(status("S2", "length").toInt(), bound * 1000);
    QElapsedTimer timer;
    timer.start();
    sendMciCommand("play 742S2 from 0 wait");
    EXPECT_LT(timer.elapsed(), bound * 1000 + 1000);
}

TEST_F(RealAudio, DamagedFilesFailToOpenSilently)
{
    const QByteArray header = wave(100).left(44);
    QByteArray lyingHeader = wave(100);
    lyingHeader[40] = lyingHeader[41] = lyingHeader[42] = lyingHeader[43] = static_cast<char>(0xFF);
    // One note held for 2^28 - 1 ticks at one tick per 16.7 s: years of sound.
    QByteArray endless = midiFile(1, {QByteArray("\x00\xFF\x51\x03\xFF\xFF\xFF", 7) + noteTrack(0x0FFFFFFF)});
    QDir(dir.path()).mkdir(QStringLiteral("folder.wav"));
    // Headers that crashed the music decoder when it was asked for the
    // length: no channels (a division by zero, in a wave or an AIFF file),
    // and a sampler chunk that claims more loops than it holds (a read far
    // past the chunk; the sampler chunk is only metadata, so that one plays).
    QByteArray noChannels = wave(100);
    noChannels[22] = noChannels[23] = 0;
    QByteArray loops(36, '\0');
    loops[28] = loops[29] = loops[30] = static_cast<char>(0xFF);
    loops[31] = 0x7F;
    const QByteArray manyLoops = withChunk(wave(100), "smpl", loops);
    // A sound that would play, padded (sparsely) past the size bound.
    const QString oversized = file(QStringLiteral("oversized.wav"), wave(100));
    QFile(oversized).resize(platform::SdlAudio::kMaxFileBytes + 1);

    const QList<std::pair<QString, int32_t>> cases{
        {file(QStringLiteral("empty.wav"), {}), mci::InvalidFile},
        {oversized, mci::InvalidFile},
        {file(QStringLiteral("junk.wav"), QByteArray(500, 'x')), mci::InvalidFile},
        {file(QStringLiteral("riff.wav"), QByteArray("RIFF\x10\x00\x00\x00WAVEjunkjunk", 20)), mci::InvalidFile},
        {file(QStringLiteral("header.wav"), header), mci::InvalidFile},
        {file(QStringLiteral("lying.wav"), lyingHeader), mci::InvalidFile},
        {file(QStringLiteral("text.mp3"), QByteArray("not a sound at all")), mci::InvalidFile},
        {file(QStringLiteral("cut.mid"), midiFile(96, {noteTrack(96)}).left(20)), mci::InvalidFile},
        {file(QStringLiteral("endless.mid"), endless), mci::InvalidFile},
        {file(QStringLiteral("nochannels.wav"), noChannels), mci::InvalidFile},
        {file(QStringLiteral("aiff.wav"), aiff(0, 4410)), mci::InvalidFile},
        {file(QStringLiteral("aiff256.wav"), aiff(256, 4410)), mci::InvalidFile},
        // 13 000 frames of 24 ms, over five minutes, whose header claims a quarter second
        {file(QStringLiteral("lying.mp3"), lyingMp3(13000, 10)), mci::InvalidFile},
        {dir.filePath(QStringLiteral("folder.wav")), mci::FileNotFound},
        {dir.filePath(QStringLiteral("absent.wav")), mci::FileNotFound},
    };
    for (const auto& [path, code] : cases) {
        SCOPED_TRACE(qPrintable(path));
        const QByteArray open = "open \"" + path.toUtf8() + "\" type waveaudio alias 742S4 wait";
        EXPECT_EQ(sendMciCommand(open), code);
        EXPECT_EQ(status("S4", "mode"), QStringLiteral("error 263"));
        sound::playSoundFile(path, sound::Channel::S4, sound::Wait::UntilEnd);
        EXPECT_EQ(status("S4", "mode"), QStringLiteral("error 263"));
    }
    sound::playSoundFile(file(QStringLiteral("loops.wav"), manyLoops), sound::Channel::S4);
    EXPECT_EQ(status("S4", "mode"), QStringLiteral("playing"));
}

TEST_F(RealAudio, AFileTheDecoderRefusesLeavesNothingAllocated)
{
    // Each file passes the length checks and is refused by the decoder (one
    // MPEG frame, MPEG layer II frames it does not take). The memory stream
    // is closed by us, not by SDL_mixer, whose MP3 decoder may return NULL
    // without closing a stream it was told to close (72 bytes a time). SDL
    // counts every allocation it makes, so a stream left open shows.
    QByteArray layer2(522, '\0');
    layer2[0] = static_cast<char>(0xFF);
    layer2[1] = static_cast<char>(0xFD);
    layer2[2] = static_cast<char>(0x90);
    const QStringList refused{
        file(QStringLiteral("oneframe.mp3"), mp3(1)),
        file(QStringLiteral("layer2.mp3"), layer2.repeated(5)),
    };
    for (const QString& path : refused)
        sound::playSoundFile(path, sound::Channel::S4);  // the first refusal may set up SDL's error text
    const int before = sdl::lib().SDL_GetNumAllocations();
    for (int round = 0; round < 3; ++round) {
        for (const QString& path : refused) {
            sound::playSoundFile(path, sound::Channel::S4);
            EXPECT_EQ(status("S4", "mode"), QStringLiteral("error 263")) << qPrintable(path);
        }
    }
    EXPECT_EQ(sdl::lib().SDL_GetNumAllocations(), before);
}

// Whether a shared object whose file name contains name is mapped now.
bool mapped(const char* name)
{
    QFile maps(QStringLiteral("/proc/self/maps"));
    return maps.open(QIODevice::ReadOnly) && maps.readAll().contains(name);
}

TEST_F(RealAudio, TheSoundLibrariesLoadWithTheFirstSound)
{
    // In a fresh process: no other test has played a sound there.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            const bool before = mapped("libSDL2_mixer");
            sound::playSoundFile(file(QStringLiteral("first.wav"), wave(50)), sound::Channel::S1,
                                 sound::Wait::UntilEnd);
            std::exit(!before && mapped("libSDL2_mixer") && mapped("libSDL2-2.0") ? 0 : 1);
        },
        ::testing::ExitedWithCode(0), "");
}

TEST_F(RealAudio, InterruptAndTerminateStillEndTheProgramAfterASound)
{
    // SDL would turn them into quit events that nobody reads, so that the
    // board ignored `kill` and a log-out once a sound had played.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            sound::playSoundFile(file(QStringLiteral("first.wav"), wave(50)), sound::Channel::S1,
                                 sound::Wait::UntilEnd);
            bool untouched = true;
            for (const int signal : {SIGINT, SIGTERM}) {
                struct sigaction action {};
                untouched = sigaction(signal, nullptr, &action) == 0 && action.sa_handler == SIG_DFL && untouched;
            }
            std::exit(untouched ? 0 : 1);
        },
        ::testing::ExitedWithCode(0), "");
}

TEST_F(RealAudio, TwoAliasesSoundTogether)
{
    sound::playSoundFile(file(QStringLiteral("route.wav"), wave(2000)), sound::Channel::S1);
    sound::playSoundFile(file(QStringLiteral("step.wav"), wave(2000)), sound::Channel::S2);
    EXPECT_EQ(status("S1", "mode"), QStringLiteral("playing"));
    EXPECT_EQ(status("S2", "mode"), QStringLiteral("playing"));
    EXPECT_EQ(sdl::lib().Mix_Playing(-1), 2);
}

TEST_F(RealAudio, ANewSoundOnAnAliasCutsOffTheOld)
{
    sound::playSoundFile(file(QStringLiteral("first.wav"), wave(2000)), sound::Channel::S2);
    sound::playSoundFile(file(QStringLiteral("second.wav"), wave(1500)), sound::Channel::S2);
    EXPECT_EQ(status("S2", "length"), QStringLiteral("1500"));
    EXPECT_EQ(status("S2", "mode"), QStringLiteral("playing"));
    EXPECT_EQ(sdl::lib().Mix_Playing(-1), 1);
}

TEST_F(RealAudio, MissingFileLeavesTheSoundPlayingButAnUnplayableNameStopsIt)
{
    sound::playSoundFile(file(QStringLiteral("key.wav"), wave(2000)), sound::Channel::S1);
    sound::playSoundFile(dir.filePath(QStringLiteral("missing.wav")), sound::Channel::S1);
    EXPECT_EQ(status("S1", "mode"), QStringLiteral("playing"));
    sound::playSoundFile(file(QStringLiteral("key.midi"), midiFile(96, {noteTrack(96)})), sound::Channel::S1);
    EXPECT_EQ(status("S1", "mode"), QStringLiteral("error 263"));
    EXPECT_EQ(sdl::lib().Mix_Playing(-1), 0);
}

}  // namespace
