// The playing-time bound of MPEG audio streams, counted from their frames.
#include "platform/Mp3Length.h"
#include "tests/sound/SoundFiles.h"

#include <gtest/gtest.h>

namespace {

using namespace soundfiles;

// An ID3v2 tag of the given body size (a syncsafe number in the header).
QByteArray id3v2(int body)
{
    QByteArray tag("ID3\x03\x00\x00", 6);
    for (int shift : {21, 14, 7, 0})
        tag.append(static_cast<char>((body >> shift) & 0x7F));
    return tag + QByteArray(body, 'x');
}

TEST(Mp3Length, CountsTheFrames)
{
    // An MPEG-2 layer III frame: 64 kbit/s at 22.05 kHz, 208 bytes, 576 samples.
    QByteArray mpeg2(208, '\0');
    mpeg2[0] = static_cast<char>(0xFF);
    mpeg2[1] = static_cast<char>(0xF3);
    mpeg2[2] = static_cast<char>(0x80);
    QByteArray id3v1("TAG");
    id3v1.append(QByteArray(125, 'a'));
    const double frame44 = 1152.0 / 44100;
    const QList<std::pair<QByteArray, double>> cases{
        {mp3(40), 40 * frame44},
        {id3v2(300) + id3v2(20) + mp3(3), 3 * frame44},
        {mp3(2) + id3v1, 2 * frame44},
        {mp3(2).left(500), 2 * frame44},  // the last frame cut off
        {mpeg2.repeated(5), 5 * 576.0 / 22050},
        {lyingMp3(13000, 10), 13000 * 0.024},  // the Xing header's claim does not count
    };
    for (const auto& [data, seconds] : cases) {
        const std::optional<double> bound = mpeg::playingSecondsBound(data);
        ASSERT_TRUE(bound.has_value()) << data.left(16).toHex().constData();
        EXPECT_NEAR(*bound, seconds, 1e-9) << data.left(16).toHex().constData();
    }
}

// A decoder that finds a frame damaged looks for the next sync inside it:
// frames hidden in a frame's payload may play instead of it, and longer.
TEST(Mp3Length, FramesHiddenInsideAFrameCount)
{
    const QByteArray small = lyingMp3(1, 0).left(4) + QByteArray(92, '\0');  // 24 ms, 96 bytes
    QByteArray freeFormat = small.left(4);
    freeFormat[2] = 0x04;  // bitrate index 0: no size in the header, at least the header's 4 bytes
    const double frame44 = 1152.0 / 44100;
    const double frame48 = 1152.0 / 48000;
    const QList<std::pair<QByteArray, double>> cases{
        {mp3(1).replace(4, 4 * 96, small.repeated(4)), 4 * frame48},
        {mp3(2).replace(10, 4 * 96, small.repeated(4)), 4 * frame48 + frame44},  // the second frame follows
        {mp3(1).replace(100, 96, small), frame44},  // one hidden frame plays no longer than the frame around it
        {mp3(1).replace(8, 16, freeFormat.repeated(4)), 4 * frame48},
        // The reserved version read as MPEG-2.5: layer I at 11.025 kHz.
        {mp3(1).replace(8, 12, QByteArray::fromHex("ffef0000").repeated(3)), 3 * 384.0 / 11025},
        {id3v2(400).replace(20, 3 * 96, small.repeated(3)) + mp3(1), 3 * frame48 + frame44},  // in a tag too
    };
    for (const auto& [data, seconds] : cases) {
        const std::optional<double> bound = mpeg::playingSecondsBound(data);
        ASSERT_TRUE(bound.has_value()) << data.toHex().left(64).constData();
        EXPECT_NEAR(*bound, seconds, 1e-9) << data.toHex().left(64).constData();
    }
}

TEST(Mp3Length, RefusesWhatADecoderCouldFindMoreFramesIn)
{
    QByteArray freeFormat = mp3(1);
    freeFormat[2] = 0x00;  // bitrate index 0: the frame size is not in the header
    const QList<QByteArray> cases{
        QByteArray(),
        QByteArray("not a sound at all"),
        wave(10),
        id3v2(50),                               // a tag and no frame
        id3v2(5000).left(100) + mp3(2),          // a tag that runs past the data
        mp3(2) + QByteArray(300, 'g') + mp3(2),  // frames again after junk
        freeFormat,
    };
    for (const QByteArray& data : cases)
        EXPECT_FALSE(mpeg::playingSecondsBound(data).has_value()) << data.left(16).toHex().constData();
}

}  // namespace
