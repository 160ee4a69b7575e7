/*
 * Builds a whole WAV file in memory, with the sizes worked out from the sample count first so that
 * the header can be written straight through.
 */
#include "tools/tape/WaveFile.h"

#include <QtEndian>

namespace {

constexpr int kHeaderBytes = 44;
constexpr uint16_t kPcm = 1;
constexpr uint16_t kChannels = 1;
constexpr uint16_t kBitsPerSample = 16;

// The array holds four letters and the closing zero, which is not written; a tag of another length
// does not compile.
void appendTag(QByteArray& out, const char (&tag)[5]) { out.append(tag, 4); }

template <typename Number>
void appendLittle(QByteArray& out, Number value)
{
    char bytes[sizeof(Number)];
    qToLittleEndian(value, bytes);
    out.append(bytes, sizeof(Number));
}

}  // namespace

QByteArray waveFile(const std::vector<int16_t>& samples, int sampleRate)
{
    const auto dataBytes = uint32_t(samples.size() * sizeof(int16_t));
    const uint16_t blockAlign = kChannels * kBitsPerSample / 8;
    QByteArray out;
    out.reserve(kHeaderBytes + qsizetype(dataBytes));
    appendTag(out, "RIFF");
    // This size leaves out the tag and the size field itself: two samples give 44 - 8 + 4 = 40.
    appendLittle<uint32_t>(out, kHeaderBytes - 8 + dataBytes);
    appendTag(out, "WAVE");
    appendTag(out, "fmt ");
    appendLittle<uint32_t>(out, 16);
    appendLittle<uint16_t>(out, kPcm);
    appendLittle<uint16_t>(out, kChannels);
    appendLittle<uint32_t>(out, uint32_t(sampleRate));
    // Bytes per second: at 22050 samples, 44100.
    appendLittle<uint32_t>(out, uint32_t(sampleRate) * blockAlign);
    appendLittle<uint16_t>(out, blockAlign);
    appendLittle<uint16_t>(out, kBitsPerSample);
    appendTag(out, "data");
    appendLittle<uint32_t>(out, dataBytes);
    for (const int16_t sample : samples)
        appendLittle<int16_t>(out, sample);
    return out;
}
