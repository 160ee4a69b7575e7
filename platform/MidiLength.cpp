#include "platform/MidiLength.h"

#include <algorithm>
#include <cstdint>

namespace midi {
namespace {

constexpr uint32_t kDefaultTempo = 500000;  // microseconds per quarter note
constexpr uint32_t kHeaderId = 0x4D546864;  // "MThd"
constexpr uint32_t kTrackId = 0x4D54726B;   // "MTrk"
constexpr uint8_t kMetaEndOfTrack = 0x2F;
constexpr uint8_t kMetaTempo = 0x51;

// Reads big-endian numbers and variable-length quantities from a byte
// range; every read fails instead of running past the end.
class Reader {
public:
    Reader(const uint8_t* begin, const uint8_t* end) : p(begin), end(end) {}

    bool atEnd() const { return p >= end; }

    bool byte(uint8_t& value)
    {
        if (atEnd())
            return false;
        value = *p++;
        return true;
    }

    bool bigEndian(int bytes, uint32_t& value)
    {
        if (end - p < bytes)
            return false;
        value = 0;
        for (int i = 0; i < bytes; ++i)
            value = value << 8 | *p++;
        return true;
    }

    // At most four bytes of seven bits each, as the file format allows.
    bool quantity(uint32_t& value)
    {
        value = 0;
        for (int i = 0; i < 4; ++i) {
            uint8_t b = 0;
            if (!byte(b))
                return false;
            value = value << 7 | (b & 0x7F);
            if (!(b & 0x80))
                return true;
        }
        return false;
    }

    bool skip(uint32_t bytes)
    {
        if (static_cast<uint64_t>(end - p) < bytes)
            return false;
        p += bytes;
        return true;
    }

    // The next bytes (fewer when the data ends first), consumed from this reader.
    Reader take(uint32_t bytes)
    {
        const uint8_t* begin = p;
        p += std::min<uint64_t>(bytes, static_cast<uint64_t>(end - p));
        return Reader(begin, p);
    }

private:
    const uint8_t* p;
    const uint8_t* end;
};

int channelMessageDataBytes(uint8_t status) { return (status & 0xE0) == 0xC0 ? 1 : 2; }

// Sums one track's delta times up to its end event (or the end of its data)
// and raises slowestTempo to every tempo the track sets.
bool readTrack(Reader track, uint64_t& ticks, uint32_t& slowestTempo)
{
    uint8_t running = 0;
    while (!track.atEnd()) {
        uint32_t delta = 0;
        uint8_t status = 0;
        if (!track.quantity(delta) || !track.byte(status))
            return false;
        ticks += delta;
        if (status < 0x80) {  // running status: this byte is the first data byte
            if (!running || !track.skip(channelMessageDataBytes(running) - 1))
                return false;
        } else if (status < 0xF0) {
            running = status;
            if (!track.skip(channelMessageDataBytes(status)))
                return false;
        } else if (status == 0xF0 || status == 0xF7) {
            uint32_t length = 0;
            if (!track.quantity(length) || !track.skip(length))
                return false;
        } else if (status == 0xFF) {
            uint8_t type = 0;
            uint32_t length = 0;
            if (!track.byte(type) || !track.quantity(length))
                return false;
            if (type == kMetaEndOfTrack)
                return true;
            uint32_t tempo = 0;
            if (type == kMetaTempo && length == 3) {
                if (!track.bigEndian(3, tempo))
                    return false;
                slowestTempo = std::max(slowestTempo, tempo);
            } else if (!track.skip(length)) {
                return false;
            }
        } else {
            return false;  // real-time and system common bytes do not belong in a file
        }
    }
    return true;
}

}  // namespace

std::optional<double> playingSecondsBound(const QByteArray& data)
{
    const auto* bytes = reinterpret_cast<const uint8_t*>(data.constData());
    Reader file(bytes, bytes + data.size());
    uint32_t id = 0, headerLength = 0, format = 0, trackCount = 0, division = 0;
    if (!file.bigEndian(4, id) || id != kHeaderId || !file.bigEndian(4, headerLength) || headerLength < 6
        || !file.bigEndian(2, format) || !file.bigEndian(2, trackCount) || !file.bigEndian(2, division)
        || !file.skip(headerLength - 6) || trackCount == 0 || division == 0)
        return std::nullopt;

    uint64_t longestTicks = 0;
    uint32_t slowestTempo = kDefaultTempo;
    uint32_t tracksRead = 0;
    while (tracksRead < trackCount && !file.atEnd()) {
        uint32_t chunkId = 0, length = 0;
        if (!file.bigEndian(4, chunkId) || !file.bigEndian(4, length))
            break;
        Reader chunk = file.take(length);
        if (chunkId != kTrackId)
            continue;
        uint64_t ticks = 0;
        if (!readTrack(chunk, ticks, slowestTempo))
            return std::nullopt;
        longestTicks = std::max(longestTicks, ticks);
        ++tracksRead;
    }
    if (tracksRead == 0)
        return std::nullopt;

    double secondsPerTick = 0;
    if (division & 0x8000) {  // frames per second (negated) and ticks per frame
        const int framesPerSecond = -static_cast<int8_t>(division >> 8);
        const int ticksPerFrame = static_cast<int>(division & 0xFF);
        if (framesPerSecond <= 0 || ticksPerFrame == 0)
            return std::nullopt;
        secondsPerTick = 1.0 / (framesPerSecond * ticksPerFrame);
    } else {
        secondsPerTick = slowestTempo / 1e6 / division;
    }
    return static_cast<double>(longestTicks) * secondsPerTick;
}

}  // namespace midi
