#pragma once
// espeak-ng's Japanese voice, which speaks katakana well (but not kanji:
// the reading step comes first). espeak-ng keeps its state in globals, so
// there is one voice for the process and its users take turns; it is
// started once and kept until the process ends.
#include "platform/VoiceSettings.h"

#include <QString>
#include <QStringList>
#include <cstddef>
#include <cstdint>
#include <functional>

namespace speech {

class EspeakVoice {
public:
    // The voice on the espeak-ng data in folder; nullptr when the folder
    // lacks the phoneme data or the Japanese voice, or espeak-ng cannot
    // start. A voice once started is kept, whichever folder a later call names.
    static EspeakVoice* open(const QString& folder);

    int sampleRate() const { return rate; }

    enum class Result { Done, Stopped, Failed };
    // Takes each block of samples (mono, signed 16-bit); false stops the phrase.
    using Samples = std::function<bool(const int16_t* samples, size_t count)>;
    // Speaks one phrase with the settings, block by block as it is made.
    Result speak(const QString& phrase, const VoiceSettings& settings, const Samples& samples);

private:
    explicit EspeakVoice(int rate) : rate(rate) {}
    int rate;
};

// The espeak-ng data folders to try, in order.
QStringList espeakDataCandidates();

// Whether folder holds espeak-ng's phoneme data and its Japanese voice.
bool hasJapaneseVoice(const QString& folder);

}  // namespace speech
