#pragma once
// Small sound files made by the tests themselves: a square-wave WAV tone of
// a given length, silent MPEG audio frames and Standard MIDI Files built
// from raw track bytes.
#include <QByteArray>
#include <QFile>
#include <QList>
#include <QString>
#include <cstdint>

namespace soundfiles {

inline void appendLittle(QByteArray& out, uint32_t value, int bytes)
{
    for (int i = 0; i < bytes; ++i)
        out.append(static_cast<char>(value >> (8 * i) & 0xFF));
}

inline void appendBig(QByteArray& out, uint32_t value, int bytes)
{
    for (int i = bytes - 1; i >= 0; --i)
        out.append(static_cast<char>(value >> (8 * i) & 0xFF));
}

// 16-bit mono PCM at 44.1 kHz: a 1 kHz square wave, loud from its first sample.
inline QByteArray wave(int ms)
{
    constexpr int rate = 44100;
    const uint32_t frames = static_cast<uint32_t>(static_cast<qint64>(rate) * ms / 1000);
    QByteArray out("RIFF");
    appendLittle(out, 36 + frames * 2, 4);
    out.append("WAVEfmt ");
    appendLittle(out, 16, 4);
    appendLittle(out, 1, 2);  // PCM
    appendLittle(out, 1, 2);  // mono
    appendLittle(out, rate, 4);
    appendLittle(out, rate * 2, 4);  // bytes per second
    appendLittle(out, 2, 2);         // bytes per frame
    appendLittle(out, 16, 2);        // bits per sample
    out.append("data");
    appendLittle(out, frames * 2, 4);
    for (uint32_t i = 0; i < frames; ++i)
        appendLittle(out, static_cast<uint16_t>((i / 22) % 2 ? -8000 : 8000), 2);
    return out;
}

// A wave file with one more chunk between its format and its data.
inline QByteArray withChunk(QByteArray wave, const QByteArray& id, const QByteArray& body)
{
    QByteArray chunk = id;
    appendLittle(chunk, static_cast<uint32_t>(body.size()), 4);
    chunk.append(body);
    wave.insert(36, chunk);  // after "RIFF", size, "WAVE" and the 24-byte format chunk
    QByteArray size;
    appendLittle(size, static_cast<uint32_t>(wave.size() - 8), 4);
    wave.replace(4, 4, size);
    return wave;
}

// An AIFF file (big-endian IFF) of 16-bit frames at 44.1 kHz with the given
// channel count in its COMM chunk.
inline QByteArray aiff(uint16_t channels, uint32_t frames)
{
    QByteArray comm("COMM");
    appendBig(comm, 18, 4);
    appendBig(comm, channels, 2);
    appendBig(comm, frames, 4);
    appendBig(comm, 16, 2);
    comm.append(QByteArray::fromHex("400eac44000000000000"));  // 44100 as an 80-bit float
    QByteArray ssnd("SSND");
    appendBig(ssnd, 8 + frames * 2, 4);
    appendBig(ssnd, 0, 4);  // offset
    appendBig(ssnd, 0, 4);  // block size
    ssnd.append(QByteArray(static_cast<qsizetype>(frames) * 2, '\x40'));
    QByteArray out("FORM");
    appendBig(out, static_cast<uint32_t>(4 + comm.size() + ssnd.size()), 4);
    return out + "AIFF" + comm + ssnd;
}

// MPEG-1 layer III frames at 128 kbit/s and 44.1 kHz whose side information
// is all zero, so each decodes to 1152 frames of silence.
inline QByteArray mp3(int frameCount)
{
    QByteArray frame(417, '\0');
    frame[0] = static_cast<char>(0xFF);
    frame[1] = static_cast<char>(0xFB);
    frame[2] = static_cast<char>(0x90);
    return frame.repeated(frameCount);
}

// MPEG-1 layer III frames at 32 kbit/s and 48 kHz (96 bytes, 24 ms each),
// silent like mp3(); the first carries a Xing header claiming claimedFrames.
inline QByteArray lyingMp3(int frameCount, uint32_t claimedFrames)
{
    QByteArray frame(96, '\0');
    frame[0] = static_cast<char>(0xFF);
    frame[1] = static_cast<char>(0xFB);
    frame[2] = static_cast<char>(0x14);
    QByteArray xing = frame;
    QByteArray tag("Xing");
    appendBig(tag, 1, 4);  // the frame count is present
    appendBig(tag, claimedFrames, 4);
    xing.replace(36, tag.size(), tag);  // after the header and 32 bytes of side information
    return xing + frame.repeated(frameCount - 1);
}

inline QByteArray quantity(uint32_t value)
{
    QByteArray out(1, static_cast<char>(value & 0x7F));
    while (value >>= 7)
        out.prepend(static_cast<char>(0x80 | (value & 0x7F)));
    return out;
}

// A file of the given tracks (raw event bytes, each with its delta time).
inline QByteArray midiFile(uint16_t division, const QList<QByteArray>& tracks)
{
    QByteArray out("MThd");
    appendBig(out, 6, 4);
    appendBig(out, tracks.size() > 1 ? 1 : 0, 2);
    appendBig(out, static_cast<uint32_t>(tracks.size()), 2);
    appendBig(out, division, 2);
    for (const QByteArray& track : tracks) {
        out.append("MTrk");
        appendBig(out, static_cast<uint32_t>(track.size()), 4);
        out.append(track);
    }
    return out;
}

// Middle C held for ticks, then the end of the track.
inline QByteArray noteTrack(uint32_t ticks)
{
    return QByteArray("\x00\x90\x3C\x64", 4) + quantity(ticks) + QByteArray("\x80\x3C\x00\x00\xFF\x2F\x00", 7);
}

inline QString write(const QString& folder, const QString& name, const QByteArray& bytes)
{
    const QString path = folder + u'/' + name;
    QFile file(path);
    if (file.open(QIODevice::WriteOnly))
        file.write(bytes);
    return path;
}

}  // namespace soundfiles
