// The MPEG audio length check over any file that is neither MIDI nor WAV
// (the board takes everything else as MPEG audio): the bound holds against
// the decoder, so a file the board opens plays no longer than its bound
// says, and a file without a bound is refused.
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
    if (opened.result != platform::OpenResult::Ok)
        return 0;
    FUZZ_CHECK(bound.has_value(), QStringLiteral("opened without a bound"));
    FUZZ_CHECK(opened.lengthMs <= *bound * 1000 + fuzzenv::kDecodedSlackMs,
               QStringLiteral("bound %1 s, decoded %2 ms").arg(*bound).arg(opened.lengthMs));
    return 0;
}
