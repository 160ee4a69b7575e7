// The MIDI length check over any file: the file made safe to render is
// itself well formed, and the bound holds against the decoder: neither the
// decoder rendering the file made safe nor the board opening the file
// plays longer than the bound says.
#include "platform/MidiLength.h"
#include "support/FuzzCheck.h"
#include "support/SoundProbe.h"

#include <cmath>

namespace {

// Longer files are not decoded here: rendering them takes longer than a
// fuzz run allows for one input.
constexpr double kLongestDecoded = 20;

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    // Every file is taken as MIDI: the check runs on what starts "MThd".
    const QByteArray file = "MThd" + QByteArray(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    const std::optional<double> bound = midi::playingSecondsBound(file);
    const std::optional<QByteArray> released = midi::withNotesReleasedAtEnd(file);
    if (bound)
        FUZZ_CHECK(std::isfinite(*bound) && *bound >= 0);
    if (!released)
        return 0;
    FUZZ_CHECK(bound.has_value());
    FUZZ_CHECK(midi::playingSecondsBound(*released).has_value());
    if (*bound > kLongestDecoded)
        return 0;
    const int boundMs = static_cast<int>(*bound * 1000) + fuzzenv::kDecodedSlackMs;
    const fuzzenv::OpenedSound opened = fuzzenv::openSound(file);
    if (opened.result == platform::OpenResult::Ok)
        FUZZ_CHECK(opened.lengthMs <= boundMs,
                   QStringLiteral("bound %1 s, opened %2 ms").arg(*bound).arg(opened.lengthMs));
    if (const std::optional<int> decoded = fuzzenv::decodedMs(*released))
        FUZZ_CHECK(*decoded <= boundMs, QStringLiteral("bound %1 s, decoded %2 ms").arg(*bound).arg(*decoded));
    return 0;
}
