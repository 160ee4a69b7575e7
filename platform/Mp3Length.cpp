#include "platform/Mp3Length.h"

#include <algorithm>
#include <array>
#include <cstdint>

namespace mpeg {
namespace {

enum Version { Mpeg25 = 0, Reserved = 1, Mpeg2 = 2, Mpeg1 = 3 };
enum Layer { LayerReserved = 0, Layer3 = 1, Layer2 = 2, Layer1 = 3 };

// Kilobits per second by bitrate index 1..14 (0 is free format, 15 invalid).
constexpr std::array<std::array<int, 15>, 5> kBitrates{{
    {0, 32, 64, 96, 128, 160, 192, 224, 256, 288, 320, 352, 384, 416, 448},  // MPEG-1 layer I
    {0, 32, 48, 56, 64, 80, 96, 112, 128, 160, 192, 224, 256, 320, 384},     // MPEG-1 layer II
    {0, 32, 40, 48, 56, 64, 80, 96, 112, 128, 160, 192, 224, 256, 320},      // MPEG-1 layer III
    {0, 32, 48, 56, 64, 80, 96, 112, 128, 144, 160, 176, 192, 224, 256},     // MPEG-2 and 2.5 layer I
    {0, 8, 16, 24, 32, 40, 48, 56, 64, 80, 96, 112, 128, 144, 160},          // MPEG-2 and 2.5 layers II, III
}};

// Samples per second by version (MPEG-2.5, -, MPEG-2, MPEG-1) and index 0..2.
constexpr std::array<std::array<int, 3>, 4> kRates{
    {{11025, 12000, 8000}, {0, 0, 0}, {22050, 24000, 16000}, {44100, 48000, 32000}}};

struct Frame {
    int bytes = 0;
    int samples = 0;
    int rate = 0;
};

bool isSync(const uint8_t* p) { return p[0] == 0xFF && (p[1] & 0xE0) == 0xE0; }

int versionAt(const uint8_t* p) { return (p[1] >> 3) & 3; }

// The frame whose four header bytes are at p as a decoder may take it, of
// 0 bytes when its size is not in the header (free format); empty for
// anything no decoder takes as a frame. mpg123 reads the reserved version
// as MPEG-2.5: so does this.
std::optional<Frame> headerAt(const uint8_t* p)
{
    if (!isSync(p))
        return std::nullopt;
    const int version = versionAt(p) == Reserved ? Mpeg25 : versionAt(p);
    const int layer = (p[1] >> 1) & 3;
    const int bitrateIndex = p[2] >> 4;
    const int rateIndex = (p[2] >> 2) & 3;
    const int padding = (p[2] >> 1) & 1;
    if (layer == LayerReserved || bitrateIndex == 15 || rateIndex == 3)
        return std::nullopt;
    const bool mpeg1 = version == Mpeg1;
    const int table = mpeg1 ? 3 - layer : (layer == Layer1 ? 3 : 4);
    const int bitrate = kBitrates[table][bitrateIndex] * 1000;
    const int rate = kRates[version][rateIndex];
    Frame frame;
    frame.rate = rate;
    if (layer == Layer1) {
        frame.samples = 384;
        frame.bytes = (12 * bitrate / rate + padding) * 4;
    } else if (layer == Layer2 || mpeg1) {
        frame.samples = 1152;
        frame.bytes = 144 * bitrate / rate + padding;
    } else {
        frame.samples = 576;
        frame.bytes = 72 * bitrate / rate + padding;
    }
    if (bitrateIndex == 0)
        frame.bytes = 0;
    return frame;
}

// The frame at p when it is a valid frame with its size in the header.
std::optional<Frame> frameAt(const uint8_t* p)
{
    const std::optional<Frame> frame = headerAt(p);
    if (!frame || frame->bytes == 0 || versionAt(p) == Reserved)
        return std::nullopt;
    return frame;
}

// Larger than any frame: MPEG-2 layer II at 160 kbit/s and 8 kHz has 2881
// bytes.
constexpr qsizetype kFrameWindow = 4096;

// The longest a decoder can play from [begin, end). A decoder that finds a
// frame it does not like looks for the next sync from the byte after it,
// so it may take a sync inside a frame's payload (or inside a tag) for a
// frame: the bound is the longest run of frames that do not overlap, each
// starting at any sync. A frame of free format is taken as one of its
// header alone, the least it can be. best[i] is the longest run from i on,
// kept for the frame window after i.
double longestFrameRun(const uint8_t* begin, const uint8_t* end)
{
    std::array<double, kFrameWindow> best{};
    const qsizetype size = end - begin;
    const auto bestFrom = [&](qsizetype i) { return i >= size ? 0.0 : best[static_cast<size_t>(i % kFrameWindow)]; };
    for (qsizetype i = size - 1; i >= 0; --i) {
        double longest = bestFrom(i + 1);
        if (size - i >= 4) {
            if (const std::optional<Frame> frame = headerAt(begin + i)) {
                const qsizetype next = i + std::max(frame->bytes, 4);
                longest = std::max(longest, static_cast<double>(frame->samples) / frame->rate + bestFrom(next));
            }
        }
        best[static_cast<size_t>(i % kFrameWindow)] = longest;
    }
    return size > 0 ? best[0] : 0.0;
}

// The size of the ID3v2 tag at offset, 0 when there is none.
qsizetype id3v2Size(const QByteArray& data, qsizetype offset)
{
    if (data.size() - offset < 10 || data.mid(offset, 3) != "ID3")
        return 0;
    const auto* p = reinterpret_cast<const uint8_t*>(data.constData() + offset);
    const qsizetype body = (p[6] & 0x7F) << 21 | (p[7] & 0x7F) << 14 | (p[8] & 0x7F) << 7 | (p[9] & 0x7F);
    const qsizetype footer = (p[5] & 0x10) ? 10 : 0;
    return 10 + body + footer;
}

bool holdsSync(const uint8_t* begin, const uint8_t* end)
{
    for (const uint8_t* p = begin; p + 1 < end; ++p) {
        if (isSync(p))
            return true;
    }
    return false;
}

}  // namespace

std::optional<double> playingSecondsBound(const QByteArray& data)
{
    qsizetype offset = 0;
    while (const qsizetype tag = id3v2Size(data, offset))
        offset += tag;
    const auto* bytes = reinterpret_cast<const uint8_t*>(data.constData());
    const auto* end = bytes + data.size();
    int frames = 0;
    const uint8_t* p = bytes + std::min(offset, data.size());
    while (end - p >= 4) {
        const std::optional<Frame> frame = frameAt(p);
        if (!frame)
            break;
        ++frames;
        p += std::min<qsizetype>(frame->bytes, end - p);  // the last frame may be cut off
    }
    if (frames == 0 || holdsSync(p, end))
        return std::nullopt;
    return longestFrameRun(bytes, end);
}

}  // namespace mpeg
