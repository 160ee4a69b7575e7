// The WAV check over any wave file (the input follows "RIFF", its size
// field and "WAVE"): a file is opened or refused without the check asking
// for more memory than the file can give, and an opened one plays no
// longer than SDL's wave loader, which the check relies on, says: neither
// on the board nor in the decoder asked directly.
#include "platform/SdlLibrary.h"
#include "support/FuzzCheck.h"
#include "support/SoundProbe.h"

#include <optional>

namespace {

// The playing time that SDL's wave loader gives, or nothing when it refuses.
std::optional<double> loaderSeconds(const QByteArray& file)
{
    const sdl::Api& lib = sdl::lib();  // loaded: openSound opened the device
    SDL_AudioSpec format{};
    Uint8* samples = nullptr;
    Uint32 length = 0;
    if (!lib.SDL_LoadWAV_RW(lib.SDL_RWFromConstMem(file.constData(), int(file.size())), 1, &format, &samples, &length))
        return std::nullopt;
    lib.SDL_FreeWAV(samples);
    const double bytesPerSecond = double(format.freq) * format.channels * (SDL_AUDIO_BITSIZE(format.format) / 8);
    return bytesPerSecond > 0 ? std::optional(length / bytesPerSecond) : std::nullopt;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray input(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    const QByteArray file = "RIFF" + input.left(4).leftJustified(4, '\0') + "WAVE" + input.mid(4);
    const fuzzenv::OpenedSound opened = fuzzenv::openSound(file);
    if (opened.result != platform::OpenResult::Ok)
        return 0;
    const std::optional<double> seconds = loaderSeconds(file);
    FUZZ_CHECK(seconds.has_value(), QStringLiteral("opened a file that the wave loader refuses"));
    const int boundMs = static_cast<int>(*seconds * 1000) + fuzzenv::kDecodedSlackMs;
    FUZZ_CHECK(opened.lengthMs <= boundMs,
               QStringLiteral("loader %1 s, opened %2 ms").arg(*seconds).arg(opened.lengthMs));
    if (const std::optional<int> decoded = fuzzenv::decodedMs(file))
        FUZZ_CHECK(*decoded <= boundMs, QStringLiteral("loader %1 s, decoded %2 ms").arg(*seconds).arg(*decoded));
    return 0;
}
