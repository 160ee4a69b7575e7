// The playing-time bound that keeps hostile MIDI files from the decoder.
#include "platform/MidiLength.h"
#include "tests/sound/SoundFiles.h"

#include <gtest/gtest.h>

namespace {

using namespace soundfiles;

QByteArray bytes(const char* data, int size) { return QByteArray(data, size); }

TEST(MidiLength, BoundsThePlayingTime)
{
    const QByteArray slowTempo = bytes("\x00\xFF\x51\x03\x0F\x42\x40", 7);  // 1 000 000 µs per quarter
    const QByteArray runningStatus = bytes("\x00\x90\x3C\x64\x60\x3C\x00\x60\x3E\x64\x00\xFF\x2F\x00", 14);
    const QByteArray sysexAndText = bytes("\x00\xF0\x02\x7E\xF7\x30\xFF\x01\x02hi\x00\xFF\x2F\x00", 15);
    const QByteArray noEndEvent = bytes("\x00\x90\x3C\x64\x83\x00\x80\x3C\x00", 9);  // 384 ticks
    const QList<std::pair<QByteArray, double>> cases{
        {midiFile(96, {noteTrack(96)}), 0.5},
        {midiFile(96, {slowTempo + noteTrack(96)}), 1.0},
        {midiFile(96, {noteTrack(48), noteTrack(192)}), 1.0},  // the longest track counts
        {midiFile(96, {runningStatus}), 1.0},                  // two deltas of 96 ticks
        {midiFile(96, {sysexAndText}), 0.25},
        {midiFile(96, {noEndEvent}), 2.0},
        {midiFile(0xE728, {noteTrack(500)}), 0.5},  // 25 frames of 40 ticks a second
    };
    // After the events come the release and what the decoder renders past it.
    const double tail = midi::kReleaseSeconds + midi::kDecoderOvershootSeconds;
    for (const auto& [file, seconds] : cases) {
        const std::optional<double> bound = midi::playingSecondsBound(file);
        ASSERT_TRUE(bound.has_value()) << file.toHex().constData();
        EXPECT_DOUBLE_EQ(*bound, seconds + tail) << file.toHex().constData();
    }
}

TEST(MidiLength, RefusesMalformedFiles)
{
    const QByteArray good = midiFile(96, {noteTrack(96)});
    QByteArray noTracks = good.left(14);
    QByteArray zeroDivision = good;
    zeroDivision[12] = zeroDivision[13] = 0;
    const QList<QByteArray> cases{
        QByteArray(), QByteArray("RIFF....WAVE"),
        good.left(10),                                                 // header cut short
        noTracks,                                                      // header only
        zeroDivision, midiFile(0xE700, {noteTrack(1)}),                // SMPTE with no ticks per frame
        midiFile(96, {bytes("\x00\x3C\x64", 3)}),                      // data byte with no status before it
        midiFile(96, {bytes("\x00\xF8\x00\xFF\x2F\x00", 6)}),          // a real-time byte
        midiFile(96, {bytes("\xFF\xFF\xFF\xFF\x7F\x90\x3C\x64", 8)}),  // a delta longer than four bytes
        midiFile(96, {bytes("\x00\xFF\x01\x7F", 4)}),                  // meta text running past the track
        // a data byte after a meta event: running status ends there
        midiFile(96, {bytes("\x00\x90\x3C\x64\x00\xFF\x01\x00\x60\x3C\x00\x00\xFF\x2F\x00", 15)}),
        good.left(good.size() - 5),  // track cut inside an event
    };
    for (const QByteArray& file : cases) {
        EXPECT_FALSE(midi::playingSecondsBound(file).has_value()) << file.toHex().constData();
        EXPECT_FALSE(midi::withNotesReleasedAtEnd(file).has_value()) << file.toHex().constData();
    }
}

TEST(MidiLength, AddsATrackThatReleasesEveryNoteAndThenSilencesEverything)
{
    // Format 0, one track of 384 ticks without its end event, then a chunk
    // that is not a track.
    const QByteArray noEndEvent = bytes("\x00\x90\x3C\x64\x83\x00\x80\x3C\x00", 9);
    QByteArray file = midiFile(96, {noEndEvent});
    file.append(QByteArray("XTRA\x00\x00\x00\x02zz", 10));
    const std::optional<QByteArray> released = midi::withNotesReleasedAtEnd(file);
    ASSERT_TRUE(released.has_value());

    // On every channel, one controller after another at no distance.
    auto onEveryChannel = [](std::initializer_list<char> controllers) {
        QByteArray events;
        for (int channel = 0; channel < 16; ++channel) {
            for (const char controller : controllers)
                events.append('\0').append(static_cast<char>(0xB0 | channel)).append(controller).append('\0');
        }
        return events;
    };
    const QByteArray releaseEvents = bytes("\x83\x00", 2)                    // 384 ticks: where the longest track ends
                                     + bytes("\xFF\x51\x03\x0F\x42\x40", 6)  // a quarter note a second
                                     + onEveryChannel({'\x40', '\x42', '\x45', '\x7B'})  // pedals up, all notes off
                                     + bytes("\x81\x40", 2)                              // 192 ticks: two seconds
                                     + bytes("\xF0\x05\x7E\x7F\x09\x01\xF7", 7)          // GM system on
                                     + onEveryChannel({'\x78'})                          // all sound off
                                     + bytes("\x00\xFF\x2F\x00", 4);
    QByteArray expected = midiFile(96, {noEndEvent + bytes("\x00\xFF\x2F\x00", 4), releaseEvents});
    expected[9] = 1;  // format 1: the tracks play together
    EXPECT_EQ(released->toHex().toStdString(), expected.toHex().toStdString());
}

}  // namespace
