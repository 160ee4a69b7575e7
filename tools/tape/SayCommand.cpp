/*
 * Speaks the words of the command line through the Japanese speech engine, either to the sound
 * device or into a WAV file. For a file, the engine's sink is replaced by one that collects the
 * samples in memory. The command starts the speech, polls the engine until it is idle or has
 * failed, and only then writes what was collected.
 */
#include "tools/tape/SayCommand.h"

#include "platform/EspeakVoice.h"
#include "platform/JapaneseSpeechEngine.h"
#include "platform/SafeWrite.h"
#include "platform/Timing.h"
#include "tools/tape/TapeCommands.h"
#include "tools/tape/TapeOutput.h"
#include "tools/tape/WaveFile.h"

#include <mutex>
#include <vector>

namespace {

// How often the command looks whether the engine has finished.
constexpr int kWaitStepMs = 20;

struct SayRequest {
    QString text;
    QString waveFile;  // empty: the sound device
};

// Words around the option are joined by spaces: "a -o x.wav b" gives the text "a b" and the file
// x.wav. An empty file name is refused, so an empty waveFile can only mean the sound device.
SayRequest parse(const QStringList& args)
{
    SayRequest request;
    QStringList words;
    bool outputGiven = false;
    for (qsizetype i = 0; i < args.size(); ++i) {
        if (args[i] != u"-o") {
            words << args[i];
            continue;
        }
        if (outputGiven)
            throw UsageError{QStringLiteral("say: -o given twice")};
        if (i + 1 == args.size() || args[i + 1].isEmpty())
            throw UsageError{QStringLiteral("say: -o needs a file name")};
        outputGiven = true;
        request.waveFile = args[++i];
    }
    request.text = words.join(u' ');
    if (request.text.trimmed().isEmpty())
        throw UsageError{QStringLiteral("say needs a text to speak")};
    return request;
}

// Keeps everything the engine speaks, up to what a WAV file holds.
class KeptSamples : public speech::SpeechSink {
public:
    uint64_t restart() override
    {
        const std::lock_guard guard(lock_);
        samples_.clear();
        // Each restart gives a new number, the first being 1, so that write() can tell a late
        // block of an earlier utterance and turn it down.
        return ++current_;
    }

    bool write(uint64_t utterance, const int16_t* samples, size_t count, int sampleRate) override
    {
        const std::lock_guard guard(lock_);
        if (utterance != current_)
            return false;
        rate_ = sampleRate;
        // A block that would pass the limit is refused whole; the samples kept so far stay as they
        // are.
        if (samples_.size() + count > kMostWaveSamples)
            return false;
        samples_.insert(samples_.end(), samples, samples + count);
        return true;
    }

    // Nothing is played from this sink, so there is no sound to wait for.
    bool sounding() override { return false; }

    QByteArray wave(int fallbackRate)
    {
        const std::lock_guard guard(lock_);
        // The rate stays 0 until a block for the current utterance arrives; the fallback then
        // gives the file its rate.
        return waveFile(samples_, rate_ > 0 ? rate_ : fallbackRate);
    }

private:
    std::mutex lock_;
    std::vector<int16_t> samples_;
    int rate_ = 0;
    uint64_t current_ = 0;
};

// Waits, sleeping, until the engine has spoken the text; false when it failed.
bool spoken(speech::SpeechEngine& engine)
{
    for (;;) {
        switch (engine.engineStatus()) {
        case speech::EngineStatus::Idle:
            return true;
        case speech::EngineStatus::Failed:
            return false;
        case speech::EngineStatus::Speaking:
            platform::sleep(kWaitStepMs);
            break;
        }
    }
}

// The voice's sample rate, for a file into which nothing was spoken.
int voiceRate()
{
    for (const QString& folder : speech::espeakDataCandidates()) {
        if (const speech::EspeakVoice* voice = speech::EspeakVoice::open(folder))
            return voice->sampleRate();
    }
    return 0;
}

}  // namespace

int runSay(const QStringList& args, std::ostream&, std::ostream& err)
{
    const SayRequest request = parse(args);
    speech::SpeechResources resources = speech::installedSpeechResources();
    const auto kept = std::make_shared<KeptSamples>();
    // Must be set before the engine is created from these resources. The shared pointer keeps the
    // samples available here as well as to the engine.
    if (!request.waveFile.isEmpty())
        resources.sink = [kept] { return kept; };
    const std::unique_ptr<speech::SpeechEngine> engine = speech::createJapaneseSpeechEngine(resources);
    if (!engine) {
        print(err, QStringLiteral("tape: no speech: MeCab's IPA dictionary, espeak-ng's Japanese voice or the sound "
                                  "device is missing\n"));
        return tapeexit::Invalid;
    }
    // The text is handed over before the wait, because spoken() takes an idle engine as one that
    // has finished.
    engine->speakText(request.text);
    if (!spoken(*engine)) {
        print(err, QStringLiteral("tape: the voice could not speak the text\n"));
        return tapeexit::Invalid;
    }
    if (request.waveFile.isEmpty())
        return tapeexit::Ok;
    if (const auto failure = safefile::writeFile(request.waveFile, kept->wave(voiceRate()))) {
        print(err, QStringLiteral("tape: ") + request.waveFile + QStringLiteral(": cannot write: ") +
                       safefile::reason(*failure, safefile::Language::English) + u'\n');
        return tapeexit::Invalid;
    }
    return tapeexit::Ok;
}
