// The MIDI length check over any file: the bound and the file made safe to
// render agree (the added release track takes no time), and the bound
// holds against the decoder: a file the board opens plays no longer than
// its bound says.
#include "platform/MidiLength.h"
#include "platform/SdlAudio.h"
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
    FUZZ_CHECK(midi::playingSecondsBound(*released) == bound, QStringLiteral("released: %1 s, file: %2 s")
                                                                   .arg(midi::playingSecondsBound(*released).value_or(-1))
                                                                   .arg(*bound));
    if (*bound > kLongestDecoded)
        return 0;
    const fuzzenv::OpenedSound opened = fuzzenv::openSound(file);
    if (opened.result == platform::OpenResult::Ok)
        FUZZ_CHECK(opened.lengthMs <= *bound * 1000 + fuzzenv::kDecodedSlackMs,
                   QStringLiteral("bound %1 s, decoded %2 ms").arg(*bound).arg(opened.lengthMs));
    return 0;
}
