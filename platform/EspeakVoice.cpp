/*
 * Runs espeak-ng as one process-wide voice that turns a phrase into blocks of samples. open()
 * checks the data files, starts the library once and registers takeSamples(); speak() then picks
 * the language, sets the parameters and synthesizes. Each block travels from espeak-ng through
 * takeSamples() to the caller's function, whose answer decides whether synthesis goes on. One
 * mutex guards both starting and speaking, because the library's state is global.
 */
#include "platform/EspeakVoice.h"

#include "platform/SpeechLibraries.h"

#include <QFile>
#include <QFileInfo>
#include <algorithm>
#include <mutex>
#include <span>

namespace speech {
namespace {

// Milliseconds of sound per block handed over while speaking: small, so the
// first samples come soon and a stop is heard at once.
constexpr int kBlockMs = 20;

constexpr const char* kDataFiles[] = {"phontab", "phonindex", "phondata", "intonations", "ja_dict", "lang/jpx/ja"};
constexpr const char* kEnglishFiles[] = {"en_dict", "lang/gmw/en"};

// espeak-ng's names of the voices.
const char* voiceName(Language language) { return language == Language::English ? "en" : "ja"; }

bool hasFiles(const QString& folder, std::span<const char* const> names)
{
    return std::all_of(names.begin(), names.end(),
                       [&](const char* file) { return QFileInfo(folder + u'/' + QLatin1String(file)).isFile(); });
}

std::mutex& voiceLock()
{
    static std::mutex lock;
    return lock;
}

// Lives on speak()'s stack and reaches takeSamples() as the user data of the events. That is sound
// because in synchronous mode espeak_Synth returns only after its last callback.
struct Speaking {
    const EspeakVoice::Samples* samples;
    bool stopped = false;
};

int takeSamples(short* wav, int count, espeak_EVENT* events)
{
    auto* speaking = static_cast<Speaking*>(events ? events->user_data : nullptr);
    // Returning 1 tells espeak-ng to end the synthesis, 0 to go on.
    if (!speaking || speaking->stopped)
        return 1;
    // espeak-ng marks the end of a synthesis with a null wav, which must not reach the caller as a
    // block.
    if (wav && count > 0 && !(*speaking->samples)(reinterpret_cast<const int16_t*>(wav), size_t(count)))
        speaking->stopped = true;
    return speaking->stopped ? 1 : 0;
}

}  // namespace

QStringList espeakDataCandidates()
{
    return {QStringLiteral("/usr/lib/x86_64-linux-gnu/espeak-ng-data"), QStringLiteral("/usr/share/espeak-ng-data"),
            QStringLiteral("/usr/lib/espeak-ng-data")};
}

bool hasJapaneseVoice(const QString& folder) { return hasFiles(folder, kDataFiles); }

bool hasEnglishVoice(const QString& folder) { return hasFiles(folder, kEnglishFiles); }

EspeakVoice* EspeakVoice::open(const QString& folder)
{
    // Tested before the kept voice is looked at, so a folder without the Japanese files gives
    // nullptr even when a voice is already running.
    if (!hasJapaneseVoice(folder))
        return nullptr;
    const std::lock_guard lock(voiceLock());
    static EspeakVoice* voice = nullptr;  // kept for the life of the process
    if (voice)
        return voice;
    const speechlib::Espeak* lib = speechlib::espeak();
    if (!lib)
        return nullptr;
    const QByteArray path = QFile::encodeName(folder);
    // Without DONT_EXIT espeak-ng ends the process when its data is bad.
    const int rate =
        lib->espeak_Initialize(AUDIO_OUTPUT_SYNCHRONOUS, kBlockMs, path.constData(), espeakINITIALIZE_DONT_EXIT);
    // The Japanese voice set here must agree with the initial value of current, or choose() would
    // skip a switch that is needed.
    if (rate <= 0 || lib->espeak_SetVoiceByName(voiceName(Language::Japanese)) != EE_OK)
        return nullptr;
    lib->espeak_SetSynthCallback(&takeSamples);
    voice = new EspeakVoice(rate, hasEnglishVoice(folder));
    return voice;
}

bool EspeakVoice::choose(Language language)
{
    if (language == current)
        return true;
    if (speechlib::espeak()->espeak_SetVoiceByName(voiceName(language)) != EE_OK)
        return false;
    // Recorded only after the switch succeeded, so a failed one is tried again at the next phrase.
    current = language;
    return true;
}

EspeakVoice::Result EspeakVoice::speak(const QString& phrase, const VoiceSettings& settings, const Samples& samples,
                                       Language language)
{
    const QByteArray text = phrase.toUtf8();
    const VoiceSettings values = clamped(settings);
    // Held for the whole phrase, callbacks included: samples must not call speak() itself, as this
    // mutex is not recursive.
    const std::lock_guard lock(voiceLock());
    // A voice exists only once the library is loaded.
    const speechlib::Espeak& lib = *speechlib::espeak();
    if (!choose(hasEnglish ? language : Language::Japanese))
        return Result::Failed;
    lib.espeak_SetParameter(espeakRATE, values.rate, 0);
    lib.espeak_SetParameter(espeakPITCH, values.pitch, 0);
    lib.espeak_SetParameter(espeakVOLUME, values.volume, 0);
    Speaking speaking{&samples};
    // The size counts the terminating zero byte, hence the + 1.
    const espeak_ERROR result = lib.espeak_Synth(text.constData(), size_t(text.size()) + 1, 0, POS_CHARACTER, 0,
                                                 espeakCHARS_UTF8, nullptr, &speaking);
    // Looked at before result, so a phrase the caller ended counts as Stopped whatever
    // espeak_Synth returned.
    if (speaking.stopped)
        return Result::Stopped;
    return result == EE_OK ? Result::Done : Result::Failed;
}

}  // namespace speech
