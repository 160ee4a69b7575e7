// The MPEG audio length check over any file that is neither MIDI nor WAV
// (the board takes everything else as MPEG audio): a file without a bound
// is refused, and the bound holds against the decoder, asked directly and
// through the board's open.
#include "platform/Mp3Length.h"
#include "support/FuzzCheck.h"
#include "support/SoundProbe.h"

#include <cmath>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray file(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    if (file.startsWith("MThd") || file.startsWith("RIFF"))
        return 0;
    const std::optional<double> bound = mpeg::playingSecondsBound(file);
    if (bound)
        FUZZ_CHECK(std::isfinite(*bound) && *bound > 0);
    const fuzzenv::OpenedSound opened = fuzzenv::openSound(file);
    if (!bound) {
        FUZZ_CHECK(opened.result != platform::OpenResult::Ok, QStringLiteral("opened without a bound"));
        return 0;
    }
    const int boundMs = static_cast<int>(*bound * 1000) + fuzzenv::kDecodedSlackMs;
    if (opened.result == platform::OpenResult::Ok)
        FUZZ_CHECK(opened.lengthMs <= boundMs,
                   QStringLiteral("bound %1 s, opened %2 ms").arg(*bound).arg(opened.lengthMs));
    if (const std::optional<int> decoded = fuzzenv::decodedMs(file))
        FUZZ_CHECK(*decoded <= boundMs, QStringLiteral("bound %1 s, decoded %2 ms").arg(*bound).arg(*decoded));
    return 0;
}
