#pragma once
// espeak-ng's Japanese voice, which speaks katakana well (but not kanji:
// the reading step comes first), and its English voice for the English of
// a line. espeak-ng keeps its state in globals, so there is one voice for
// the process and its users take turns; it is started once and kept until
// the process ends.
#include "platform/VoiceRuns.h"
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
    // Speaks one phrase in language with the settings, block by block as
    // it is made. Without the English voice's data English is spoken by
    // the Japanese voice.
    Result speak(const QString& phrase, const VoiceSettings& settings, const Samples& samples,
                 Language language = Language::Japanese);

private:
    EspeakVoice(int rate, bool english) : rate(rate), hasEnglish(english) {}
    // Makes language's voice the current one; false when it cannot be set.
    bool choose(Language language);

    int rate;
    bool hasEnglish;
    Language current = Language::Japanese;
};

// The espeak-ng data folders to try, in order.
QStringList espeakDataCandidates();

// Whether folder holds espeak-ng's phoneme data and its Japanese voice.
bool hasJapaneseVoice(const QString& folder);

// Whether folder also holds espeak-ng's English voice.
bool hasEnglishVoice(const QString& folder);

}  // namespace speech
