#include "platform/JapaneseSpeechEngine.h"

#include "platform/EspeakVoice.h"
#include "platform/JapaneseReading.h"
#include "platform/SpeechOutput.h"
#include "platform/VoiceDialog.h"
#include "platform/VoiceSettings.h"

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <mutex>
#include <optional>
#include <thread>

namespace speech {
namespace {

class JapaneseSpeechEngine : public SpeechEngine {
public:
    JapaneseSpeechEngine(std::unique_ptr<JapaneseReader> reader, EspeakVoice& voice, std::shared_ptr<SpeechSink> sink);
    ~JapaneseSpeechEngine() override;
    JapaneseSpeechEngine(const JapaneseSpeechEngine&) = delete;
    JapaneseSpeechEngine& operator=(const JapaneseSpeechEngine&) = delete;

    void speakText(const QString& text) override { start(text, settings); }
    void cancelSpeech() override;
    EngineStatus engineStatus() override;
    void showSettingsDialog(QWidget* owner, const QString& title) override;

private:
    struct Job {
        QString text;
        uint64_t utterance = 0;
        VoiceSettings settings;
    };

    void start(const QString& text, const VoiceSettings& with);
    void run();
    // False when the voice failed on a phrase of the job.
    bool speak(const Job& job);
    bool isCurrent(const Job& job) const { return job.utterance == currentUtterance.load(); }

    std::unique_ptr<JapaneseReader> reader;  // used by the worker only
    EspeakVoice& voice;
    std::shared_ptr<SpeechSink> sink;
    VoiceSettings settings = loadVoiceSettings();  // window thread only; each job takes a copy
    std::atomic<uint64_t> currentUtterance{0};

    std::mutex lock;
    std::condition_variable wake;
    std::optional<Job> pending;
    bool busy = false;  // the worker is on a job
    bool failed = false;
    bool quitting = false;

    std::thread worker;  // last: starts when everything above is ready
};

JapaneseSpeechEngine::JapaneseSpeechEngine(std::unique_ptr<JapaneseReader> reader, EspeakVoice& voice,
                                           std::shared_ptr<SpeechSink> sink)
    : reader(std::move(reader)), voice(voice), sink(std::move(sink)), worker([this] { run(); })
{}

JapaneseSpeechEngine::~JapaneseSpeechEngine()
{
    {
        const std::lock_guard guard(lock);
        quitting = true;
        pending.reset();
    }
    currentUtterance = sink->restart();
    wake.notify_all();
    worker.join();
}

void JapaneseSpeechEngine::start(const QString& text, const VoiceSettings& with)
{
    const uint64_t utterance = sink->restart();
    {
        const std::lock_guard guard(lock);
        currentUtterance = utterance;
        pending = Job{text, utterance, with};
        failed = false;
    }
    wake.notify_all();
}

void JapaneseSpeechEngine::cancelSpeech()
{
    const std::lock_guard guard(lock);
    pending.reset();
    currentUtterance = sink->restart();
}

EngineStatus JapaneseSpeechEngine::engineStatus()
{
    {
        const std::lock_guard guard(lock);
        if (failed)
            return EngineStatus::Failed;
        if (pending || busy)
            return EngineStatus::Speaking;
    }
    return sink->sounding() ? EngineStatus::Speaking : EngineStatus::Idle;
}

void JapaneseSpeechEngine::showSettingsDialog(QWidget* owner, const QString& title)
{
    VoiceDialogCall call{owner, title, settings, [this](const VoiceSettings& tried) { start(kPreviewText, tried); }};
    if (!editVoiceSettings(call))
        return;
    settings = clamped(call.settings);
    saveVoiceSettings(settings);
}

void JapaneseSpeechEngine::run()
{
    for (;;) {
        Job job;
        {
            std::unique_lock guard(lock);
            wake.wait(guard, [this] { return quitting || pending; });
            if (quitting)
                return;
            job = std::move(*pending);
            pending.reset();
            busy = true;
        }
        const bool spoken = speak(job);
        const std::lock_guard guard(lock);
        busy = false;
        if (!spoken && isCurrent(job))
            failed = true;
    }
}

bool JapaneseSpeechEngine::speak(const Job& job)
{
    // The voice starts every phrase with some 40 ms of silence; the first
    // phrase starts at its first sound, so the line is heard at once.
    bool leadingSilence = true;
    const EspeakVoice::Samples toSink = [&](const int16_t* samples, size_t count) {
        if (leadingSilence) {
            const int16_t* sound = std::find_if(samples, samples + count, [](int16_t s) { return s != 0; });
            count -= size_t(sound - samples);
            samples = sound;
            leadingSilence = count == 0;
            if (leadingSilence)
                return isCurrent(job);
        }
        return sink->write(job.utterance, samples, count, voice.sampleRate());
    };
    for (const QString& phrase : reader->phrases(job.text)) {
        if (!isCurrent(job))
            return true;
        switch (voice.speak(phrase, job.settings, toSink)) {
        case EspeakVoice::Result::Done:
            break;
        case EspeakVoice::Result::Stopped:
            return true;
        case EspeakVoice::Result::Failed:
            return false;
        }
    }
    return true;
}

template <typename Made>
auto firstMade(const QStringList& candidates, Made make) -> decltype(make(QString()))
{
    for (const QString& candidate : candidates) {
        if (auto made = make(candidate))
            return made;
    }
    return nullptr;
}

}  // namespace

bool resourcesPresent(const SpeechResources& resources)
{
    return std::any_of(resources.dictionaryFolders.begin(), resources.dictionaryFolders.end(),
                       JapaneseReader::hasDictionary) &&
           std::any_of(resources.voiceFolders.begin(), resources.voiceFolders.end(), hasJapaneseVoice);
}

SpeechResources installedSpeechResources() { return {mecabDictionaryCandidates(), espeakDataCandidates(), {}}; }

std::unique_ptr<SpeechEngine> createJapaneseSpeechEngine(const SpeechResources& resources)
{
    std::unique_ptr<JapaneseReader> reader = firstMade(resources.dictionaryFolders, JapaneseReader::open);
    EspeakVoice* voice = firstMade(resources.voiceFolders, EspeakVoice::open);
    if (!reader || !voice)
        return nullptr;
    std::shared_ptr<SpeechSink> sink = resources.sink ? resources.sink() : deviceSpeechOutput();
    if (!sink)
        return nullptr;
    return std::make_unique<JapaneseSpeechEngine>(std::move(reader), *voice, std::move(sink));
}

}  // namespace speech
