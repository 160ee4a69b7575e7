#include "platform/MidiLength.h"

#include <algorithm>
#include <cstdint>
#include <initializer_list>
#include <vector>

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

    QByteArray bytes() const { return QByteArray(reinterpret_cast<const char*>(p), static_cast<qsizetype>(end - p)); }

private:
    const uint8_t* p;
    const uint8_t* end;
};

int channelMessageDataBytes(uint8_t status) { return (status & 0xE0) == 0xC0 ? 1 : 2; }

// Sums one track's delta times up to its end event (or the end of its data)
// and raises slowestTempo to every tempo the track sets. endEvent tells
// whether the track has its end event.
bool readTrack(Reader track, uint64_t& ticks, uint32_t& slowestTempo, bool& endEvent)
{
    endEvent = false;
    // Only channel messages set a running status; system exclusive and meta
    // events cancel it, so a data byte right after them is refused (the
    // decoder would read it as another meta event and count other ticks).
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
            running = 0;
            uint32_t length = 0;
            if (!track.quantity(length) || !track.skip(length))
                return false;
        } else if (status == 0xFF) {
            running = 0;
            uint8_t type = 0;
            uint32_t length = 0;
            if (!track.byte(type) || !track.quantity(length))
                return false;
            if (type == kMetaEndOfTrack) {
                endEvent = true;
                return true;
            }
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

// What a well-formed file holds, as far as the playing time goes.
struct Scan {
    uint32_t format = 0;
    uint32_t division = 0;
    uint64_t longestTicks = 0;
    uint32_t slowestTempo = kDefaultTempo;
    std::vector<QByteArray> tracks;  // each track's bytes, ending in its end event
};

std::optional<Scan> scan(const QByteArray& data)
{
    const auto* bytes = reinterpret_cast<const uint8_t*>(data.constData());
    Reader file(bytes, bytes + data.size());
    Scan out;
    uint32_t id = 0, headerLength = 0, trackCount = 0;
    if (!file.bigEndian(4, id) || id != kHeaderId || !file.bigEndian(4, headerLength) || headerLength < 6 ||
        !file.bigEndian(2, out.format) || !file.bigEndian(2, trackCount) || !file.bigEndian(2, out.division) ||
        !file.skip(headerLength - 6) || trackCount == 0 || out.division == 0)
        return std::nullopt;
    if (out.division & 0x8000) {  // frames per second (negated) and ticks per frame
        const int framesPerSecond = -static_cast<int8_t>(out.division >> 8);
        if (framesPerSecond <= 0 || (out.division & 0xFF) == 0)
            return std::nullopt;
    }

    while (out.tracks.size() < trackCount && !file.atEnd()) {
        uint32_t chunkId = 0, length = 0;
        if (!file.bigEndian(4, chunkId) || !file.bigEndian(4, length))
            break;
        Reader chunk = file.take(length);
        if (chunkId != kTrackId)
            continue;
        uint64_t ticks = 0;
        bool endEvent = false;
        if (!readTrack(chunk, ticks, out.slowestTempo, endEvent))
            return std::nullopt;
        out.longestTicks = std::max(out.longestTicks, ticks);
        out.tracks.push_back(chunk.bytes());
        if (!endEvent)
            out.tracks.back().append("\x00\xFF\x2F\x00", 4);
    }
    if (out.tracks.empty())
        return std::nullopt;
    return out;
}

void appendBigEndian(QByteArray& out, uint32_t value, int bytes)
{
    for (int i = bytes - 1; i >= 0; --i)
        out.append(static_cast<char>(value >> (8 * i) & 0xFF));
}

void appendQuantity(QByteArray& out, uint32_t value)
{
    QByteArray bytes(1, static_cast<char>(value & 0x7F));
    while (value >>= 7)
        bytes.prepend(static_cast<char>(0x80 | (value & 0x7F)));
    out.append(bytes);
}

void appendTrack(QByteArray& out, const QByteArray& events)
{
    out.append("MTrk");
    appendBigEndian(out, static_cast<uint32_t>(events.size()), 4);
    out.append(events);
}

// The release track's tempo, set where the file ends: a quarter note a
// second, so that its ticks count seconds whatever tempo the file left.
constexpr uint32_t kReleaseTempo = 1000000;  // microseconds per quarter note

// Ticks per second once the release track has set its tempo; a file in
// SMPTE time has a fixed rate, which no tempo changes.
uint32_t releaseTicksPerSecond(uint32_t division)
{
    if (division & 0x8000)  // frames per second (negated) and ticks per frame
        return static_cast<uint32_t>(-static_cast<int8_t>(division >> 8)) * (division & 0xFF);
    return division * 1000000 / kReleaseTempo;
}

// The controllers on every channel, one event after another, the first
// after delta ticks.
void appendControllers(QByteArray& events, uint32_t delta, std::initializer_list<uint8_t> controllers)
{
    for (uint8_t channel = 0; channel < 16; ++channel) {
        for (uint8_t controller : controllers) {
            appendQuantity(events, delta);
            delta = 0;
            events.append(static_cast<char>(0xB0 | channel));
            events.append(static_cast<char>(controller));
            events.append('\0');
        }
    }
}

// At ticks, where the longest track ends: the tempo of the release, the
// hold pedal, sostenuto and hold 2 up and all notes off on every channel,
// so that notes die away as their instruments release them. kReleaseSeconds
// later: a GM system reset, which silences every voice and undoes any
// channel mode that would make a channel deaf to a controller, then all
// sound off on every channel. Then the end of the track.
QByteArray releaseTrack(uint32_t ticks, uint32_t division)
{
    constexpr uint8_t kHoldPedal = 0x40, kSostenuto = 0x42, kHold2 = 0x45, kAllNotesOff = 0x7B, kAllSoundOff = 0x78;
    QByteArray events;
    appendQuantity(events, ticks);
    events.append("\xFF\x51\x03", 3);
    appendBigEndian(events, kReleaseTempo, 3);
    appendControllers(events, 0, {kHoldPedal, kSostenuto, kHold2, kAllNotesOff});
    appendQuantity(events, static_cast<uint32_t>(kReleaseSeconds * releaseTicksPerSecond(division)));
    events.append("\xF0\x05\x7E\x7F\x09\x01\xF7", 7);  // GM system on, to every device
    appendControllers(events, 0, {kAllSoundOff});
    events.append("\x00\xFF\x2F\x00", 4);
    return events;
}

// The largest delta time a file can hold.
constexpr uint64_t kLongestDelta = 0x0FFFFFFF;

}  // namespace

std::optional<double> playingSecondsBound(const QByteArray& data)
{
    const std::optional<Scan> file = scan(data);
    if (!file)
        return std::nullopt;
    double secondsPerTick = 0;
    if (file->division & 0x8000)
        secondsPerTick = 1.0 / releaseTicksPerSecond(file->division);
    else
        secondsPerTick = file->slowestTempo / 1e6 / file->division;
    return static_cast<double>(file->longestTicks) * secondsPerTick + kReleaseSeconds + kDecoderOvershootSeconds;
}

std::optional<QByteArray> withNotesReleasedAtEnd(const QByteArray& data)
{
    const std::optional<Scan> file = scan(data);
    if (!file || file->longestTicks > kLongestDelta || file->tracks.size() >= 0xFFFF)
        return std::nullopt;
    QByteArray out("MThd");
    appendBigEndian(out, 6, 4);
    appendBigEndian(out, std::max<uint32_t>(file->format, 1), 2);
    appendBigEndian(out, static_cast<uint32_t>(file->tracks.size() + 1), 2);
    appendBigEndian(out, file->division, 2);
    for (const QByteArray& track : file->tracks)
        appendTrack(out, track);
    appendTrack(out, releaseTrack(static_cast<uint32_t>(file->longestTicks), file->division));
    return out;
}

}  // namespace midi
