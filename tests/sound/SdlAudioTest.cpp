// The sound player on the real SDL_mixer back end (the dummy driver when
// the test runs headless): timing of waited and unwaited plays, MIDI and
// MP3, damaged files, and aliases sounding together or cutting each other off.
#include "platform/Files.h"
#include "platform/Mci.h"
#include "sound/mdlSndAPI.h"
#include "tests/sound/SoundFiles.h"
#include "tests/support/ScriptedMsgBox.h"

#include <QDir>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <SDL2/SDL.h>
#include <SDL2/SDL_mixer.h>
#include <gtest/gtest.h>

namespace {

using namespace soundfiles;

class RealAudio : public ::testing::Test {
protected:
    void SetUp() override { files::setProgramBaseName(QStringLiteral("742")); }
    void TearDown() override
    {
        CloseAllSounds();
        EXPECT_TRUE(boxes.calls.isEmpty());
        files::setProgramBaseName(QString());
    }

    QString file(const QString& name, const QByteArray& bytes) { return write(dir.path(), name, bytes); }

    // "status 742<suffix> <item>": the reply, or "error <code>".
    static QString status(const char* suffix, const char* item)
    {
        char reply[64] = {};
        const int32_t code =
            mciSendStringA(QByteArray("status 742") + suffix + ' ' + item, reply, sizeof reply);
        return code ? QStringLiteral("error %1").arg(code) : QString::fromLatin1(reply);
    }

    static qint64 timePlay(const QString& path, const char* suffix, int16_t wait)
    {
        QElapsedTimer timer;
        timer.start();
        PlaySoundFile(path, QLatin1String(suffix), wait, 0);
        return timer.elapsed();
    }

    QTemporaryDir dir;
    ScriptedMsgBox boxes;
};

TEST_F(RealAudio, WaitedPlayReturnsWhenTheSoundHasEnded)
{
    const QString path = file(QStringLiteral("short.wav"), wave(300));
    EXPECT_GE(timePlay(path, "S2", -1), 250);
    EXPECT_EQ(status("S2", "mode"), QStringLiteral("stopped"));
    EXPECT_EQ(status("S2", "length"), QStringLiteral("300")) << "the device stays open after the sound";
}

TEST_F(RealAudio, UnwaitedPlayReturnsAtOnceWhileTheSoundPlays)
{
    const QString path = file(QStringLiteral("long.wav"), wave(2000));
    EXPECT_LT(timePlay(path, "S1", 0), 1000);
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
        PlaySoundFile(file(QLatin1String(c.name), c.bytes), QStringLiteral("S3"), 0, 0);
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
    PlaySoundFile(file(QStringLiteral("held.mid"), midiFile(96, {held})), QStringLiteral("S3"), 0, 0);
    EXPECT_EQ(status("S3", "mode"), QStringLiteral("playing"));
    EXPECT_LT(status("S3", "length").toInt(), 8000);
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

    const QList<std::pair<QString, int32_t>> cases{
        {file(QStringLiteral("empty.wav"), {}), mci::InvalidFile},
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
        EXPECT_EQ(mciSendStringA(open), code);
        EXPECT_EQ(status("S4", "mode"), QStringLiteral("error 263"));
        PlaySoundFile(path, QStringLiteral("S4"), -1, 0);
        EXPECT_EQ(status("S4", "mode"), QStringLiteral("error 263"));
    }
    PlaySoundFile(file(QStringLiteral("loops.wav"), manyLoops), QStringLiteral("S4"), 0, 0);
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
        PlaySoundFile(path, QStringLiteral("S4"), 0, 0);  // the first refusal may set up SDL's error text
    const int before = SDL_GetNumAllocations();
    for (int round = 0; round < 3; ++round) {
        for (const QString& path : refused) {
            PlaySoundFile(path, QStringLiteral("S4"), 0, 0);
            EXPECT_EQ(status("S4", "mode"), QStringLiteral("error 263")) << qPrintable(path);
        }
    }
    EXPECT_EQ(SDL_GetNumAllocations(), before);
}

TEST_F(RealAudio, TwoAliasesSoundTogether)
{
    PlaySoundFile(file(QStringLiteral("route.wav"), wave(2000)), QStringLiteral("S1"), 0, 0);
    PlaySoundFile(file(QStringLiteral("step.wav"), wave(2000)), QStringLiteral("S2"), 0, 0);
    EXPECT_EQ(status("S1", "mode"), QStringLiteral("playing"));
    EXPECT_EQ(status("S2", "mode"), QStringLiteral("playing"));
    EXPECT_EQ(Mix_Playing(-1), 2);
}

TEST_F(RealAudio, ANewSoundOnAnAliasCutsOffTheOld)
{
    PlaySoundFile(file(QStringLiteral("first.wav"), wave(2000)), QStringLiteral("S2"), 0, 0);
    PlaySoundFile(file(QStringLiteral("second.wav"), wave(1500)), QStringLiteral("S2"), 0, 0);
    EXPECT_EQ(status("S2", "length"), QStringLiteral("1500"));
    EXPECT_EQ(status("S2", "mode"), QStringLiteral("playing"));
    EXPECT_EQ(Mix_Playing(-1), 1);
}

TEST_F(RealAudio, MissingFileLeavesTheSoundPlayingButAnUnplayableNameStopsIt)
{
    PlaySoundFile(file(QStringLiteral("key.wav"), wave(2000)), QStringLiteral("S1"), 0, 0);
    PlaySoundFile(dir.filePath(QStringLiteral("missing.wav")), QStringLiteral("S1"), 0, 0);
    EXPECT_EQ(status("S1", "mode"), QStringLiteral("playing"));
    PlaySoundFile(file(QStringLiteral("key.midi"), midiFile(96, {noteTrack(96)})), QStringLiteral("S1"), 0, 0);
    EXPECT_EQ(status("S1", "mode"), QStringLiteral("error 263"));
    EXPECT_EQ(Mix_Playing(-1), 0);
}

}  // namespace
