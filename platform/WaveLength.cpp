/*
 * Works out a wave file's playing time by checking its chunk sizes, letting SDL decode it and
 * dividing the decoded length by the bytes per second.
 */
#include "platform/WaveLength.h"

#include "platform/SdlLibrary.h"
#include "platform/SdlMemoryStream.h"

#include <QtEndian>

namespace wave {
namespace {
constexpr qsizetype kRiffHeaderBytes = 12;  // "RIFF", size, "WAVE"
constexpr qsizetype kChunkHeaderBytes = 8;  // id, size
}  // namespace

bool chunksFitFile(const QByteArray& data)
{
    qsizetype pos = kRiffHeaderBytes;
    // Fewer than 8 bytes left over cannot hold a chunk header and are ignored.
    while (data.size() - pos >= kChunkHeaderBytes) {
        const quint32 size = qFromLittleEndian<quint32>(data.constData() + pos + 4);
        const qsizetype left = data.size() - pos - kChunkHeaderBytes;
        if (size > static_cast<quint64>(left))
            return false;
        // An odd size is followed by a pad byte: a chunk of 5 bytes moves pos by 14.
        pos += kChunkHeaderBytes + size + (size & 1);
    }
    return true;
}

std::optional<double> playingSeconds(const QByteArray& data)
{
    const sdl::Api* lib = sdl::api();
    if (!lib || !chunksFitFile(data))
        return std::nullopt;
    SDL_AudioSpec format{};
    Uint8* samples = nullptr;
    Uint32 length = 0;
    const sdl::MemoryStream stream(*lib, data);
    if (!lib->SDL_LoadWAV_RW(stream.get(), 0, &format, &samples, &length))
        return std::nullopt;
    lib->SDL_FreeWAV(samples);
    // 44100 Hz stereo at 16 bits makes 176400 bytes a second, so 352800 bytes play for 2 seconds.
    const double bytesPerSecond = double(format.freq) * format.channels * (SDL_AUDIO_BITSIZE(format.format) / 8);
    if (bytesPerSecond <= 0)
        return std::nullopt;
    return length / bytesPerSecond;
}

}  // namespace wave
