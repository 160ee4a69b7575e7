/*
 * Measures sound bytes by two routes: through the board's audio object, by way of a scratch file,
 * and straight through the mixer, from memory. The first has to run before the second, which needs
 * the device open to ask its format. Both give milliseconds, so a caller can hold either against
 * the same bound.
 */
#include "SoundProbe.h"

#include "FuzzCheck.h"
#include "FuzzEnvironment.h"
#include "platform/SdlAudio.h"
#include "platform/SdlLibrary.h"

namespace fuzzenv {

OpenedSound openSound(const QByteArray& bytes)
{
    qputenv("SDL_AUDIODRIVER", "dummy");
    constexpr int kChannel = 0;
    platform::SdlAudio& audio = platform::SdlAudio::instance();
    OpenedSound opened;
    opened.result = audio.open(kChannel, writeScratchFile(QStringLiteral("sound"), bytes));
    FUZZ_CHECK(opened.result == platform::OpenResult::Ok || opened.result == platform::OpenResult::InvalidFile);
    opened.lengthMs = audio.lengthMs(kChannel);
    if (opened.result == platform::OpenResult::Ok) {
        FUZZ_CHECK(opened.lengthMs <= platform::SdlAudio::kMaxSeconds * 1000 + kDecodedSlackMs,
                   QStringLiteral("%1 ms").arg(opened.lengthMs));
    } else {
        FUZZ_CHECK(opened.lengthMs == 0 && !audio.isPlaying(kChannel),
                   QStringLiteral("a refused sound holds the channel"));
    }
    audio.close(kChannel);
    return opened;
}

std::optional<int> decodedMs(const QByteArray& bytes)
{
    const sdl::Api& lib = sdl::lib();  // loaded: openSound opened the device
    int frequency = 0;
    int channels = 0;
    Uint16 format = 0;
    FUZZ_CHECK(lib.Mix_QuerySpec(&frequency, &format, &channels) && frequency > 0 && channels > 0);
    SDL_RWops* stream = lib.SDL_RWFromConstMem(bytes.constData(), static_cast<int>(bytes.size()));
    // Closed here: some decoders leave a stream they refuse open.
    Mix_Chunk* chunk = lib.Mix_LoadWAV_RW(stream, 0);
    lib.SDL_RWclose(stream);
    if (!chunk)
        return std::nullopt;
    // A frame is one sample for each channel: with 16 bits and 2 channels it takes 4 bytes, so
    // 176400 bytes are 44100 frames, or 1000 ms at 44100 Hz.
    const qint64 frames = chunk->alen / (SDL_AUDIO_BITSIZE(format) / 8 * channels);
    lib.Mix_FreeChunk(chunk);
    // The product needs 64 bits: a minute at 44100 Hz already passes the int range.
    return static_cast<int>(frames * 1000 / frequency);
}

}  // namespace fuzzenv
