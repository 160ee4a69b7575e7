/*
 * Speaks texts on a worker thread so that the window thread does not wait for the voice. start()
 * gets a new utterance number from the sink, puts a job with that number into the single slot
 * pending and wakes run(), which hands the job to speak(). A job whose number is no longer
 * currentUtterance is given up at the next check, which is how a new text, a cancel and the
 * destructor stop the old one. pending, busy, failed and quitting are guarded by lock, while
 * settings and readings stay with the window thread and reach the worker through the job.
 */
#include "platform/JapaneseSpeechEngine.h"

#include "platform/EspeakVoice.h"
#include "platform/JapaneseReading.h"
#include "platform/MessageBox.h"
#include "platform/Readings.h"
#include "platform/SafeWrite.h"
#include "platform/SpeechOutput.h"
#include "platform/VoiceDialog.h"
#include "platform/VoiceRuns.h"
#include "platform/VoiceSettings.h"

#include <QFile>
#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <fcntl.h>
#include <mutex>
#include <optional>
#include <thread>
#include <unistd.h>

namespace speech {
namespace {

// Keeps file as file.bak, replacing an older copy: a second name for the
// same file, so nothing is read (a named pipe in its place cannot block)
// and a file too large to be read is kept whole too; where the file system
// has no such names, a copy of a readable file.
void keepCopy(const QString& file)
{
    const QString copy = file + QStringLiteral(".bak");
    // linkat() fails when the new name exists, so the older copy has to go first.
    QFile::remove(copy);
    // A link is followed: the copy is the file it leads to, which the save replaces.
    if (::linkat(AT_FDCWD, QFile::encodeName(file).constData(), AT_FDCWD, QFile::encodeName(copy).constData(),
                 AT_SYMLINK_FOLLOW) == 0)
        return;
    const safefile::FileRead read = safefile::readFile(file, kMaxReadingsBytes);
    if (!read.failure)
        safefile::writeFile(copy, read.bytes);
}

class JapaneseSpeechEngine : public SpeechEngine {
public:
    JapaneseSpeechEngine(std::unique_ptr<JapaneseReader> reader, EspeakVoice& voice, std::shared_ptr<SpeechSink> sink);
    ~JapaneseSpeechEngine() override;
    JapaneseSpeechEngine(const JapaneseSpeechEngine&) = delete;
    JapaneseSpeechEngine& operator=(const JapaneseSpeechEngine&) = delete;

    void speakText(const QString& text) override { start(text, settings, readings); }
    void cancelSpeech() override;
    EngineStatus engineStatus() override;
    void showSettingsDialog(QWidget* owner, const QString& title) override;
    void setRouteFolder(const QString& tapeFolder) override;

private:
    // Holds what the worker needs for one text, so a change of settings or readings while it
    // speaks does not reach into that text.
    struct Job {
        QString text;
        uint64_t utterance = 0;
        VoiceSettings settings;
        std::shared_ptr<const Readings> readings;
    };

    // Takes settings and readings as arguments so that the dialog can try values that are not
    // stored yet.
    void start(const QString& text, const VoiceSettings& with, std::shared_ptr<const Readings> applied);
    void reloadReadings();
    // The readings with entries in place of the user's file's.
    Readings withUserEntries(const QList<ReadingEntry>& entries) const;
    void run();
    // False when the voice failed on a phrase of the job.
    bool speak(const Job& job);
    // Reads the atomic without the lock: the voice's callback calls it often, and run() calls it
    // while holding the lock, which cannot be taken twice.
    bool isCurrent(const Job& job) const { return job.utterance == currentUtterance.load(); }

    std::unique_ptr<JapaneseReader> reader;  // used by the worker only
    // Not owned, so the voice has to outlive the engine and its worker.
    EspeakVoice& voice;
    std::shared_ptr<SpeechSink> sink;
    VoiceSettings settings = loadVoiceSettings();  // window thread only; each job takes a copy
    QString routeFolder;                           // window thread only
    std::shared_ptr<const Readings> readings;      // likewise; each job shares the one of its start
    std::atomic<uint64_t> currentUtterance{0};

    std::mutex lock;
    std::condition_variable wake;
    // One slot, not a queue: a newer text replaces one that the worker has not begun.
    std::optional<Job> pending;
    bool busy = false;  // the worker is on a job
    // Concerns the latest text and stays set until the next start().
    bool failed = false;
    bool quitting = false;

    std::thread worker;  // last: starts when everything above is ready
};

JapaneseSpeechEngine::JapaneseSpeechEngine(std::unique_ptr<JapaneseReader> reader, EspeakVoice& voice,
                                           std::shared_ptr<SpeechSink> sink)
    : reader(std::move(reader)), voice(voice), sink(std::move(sink)), worker([this] { run(); })
{
    // The worker is already running here, but it waits for a job and sees readings only through
    // one.
    reloadReadings();
}

JapaneseSpeechEngine::~JapaneseSpeechEngine()
{
    {
        const std::lock_guard guard(lock);
        // Set under the lock, or the worker could test its condition just before and then sleep
        // through the wake-up.
        quitting = true;
        pending.reset();
    }
    // Makes the job in progress outdated, so that speak() leaves at its next check; join() would
    // otherwise wait for the rest of the text.
    currentUtterance = sink->restart();
    wake.notify_all();
    worker.join();
}

void JapaneseSpeechEngine::start(const QString& text, const VoiceSettings& with,
                                 std::shared_ptr<const Readings> applied)
{
    const uint64_t utterance = sink->restart();
    {
        // The new number and the cleared failure belong in one locked step. If the old job fails
        // now, run() either records it before this step, which clears it, or finds the job
        // outdated after it.
        const std::lock_guard guard(lock);
        currentUtterance = utterance;
        pending = Job{text, utterance, with, std::move(applied)};
        failed = false;
    }
    wake.notify_all();
}

void JapaneseSpeechEngine::cancelSpeech()
{
    const std::lock_guard guard(lock);
    pending.reset();
    // No wake-up is needed: a sleeping worker has nothing to do, and a busy one notices the new
    // number by itself.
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
    // The worker is done once the last samples are handed over, but the sink may still be playing
    // them, so the sink has the last word on being idle.
    return sink->sounding() ? EngineStatus::Speaking : EngineStatus::Idle;
}

void JapaneseSpeechEngine::reloadReadings()
{
    ReadingsSet set = loadReadings(readingsFilesFor(routeFolder));
    for (const ReadingsProblem& problem : set.problems)
        qWarning("%s", qPrintable(problem.message()));
    // A new object replaces the old one instead of changing it, because a job in progress may
    // still be reading the old one on the worker thread.
    readings = std::make_shared<const Readings>(std::move(set.readings));
}

void JapaneseSpeechEngine::setRouteFolder(const QString& tapeFolder)
{
    routeFolder = tapeFolder;
    reloadReadings();
}

void JapaneseSpeechEngine::showSettingsDialog(QWidget* owner, const QString& title)
{
    const QString userFile = userReadingsPath();
    const ReadingsLoad stored = loadReadingsFile(userFile);
    // The dialog works on copies. A preview goes through start() with the tried values, so it
    // interrupts the current speech but stores nothing.
    VoiceDialogCall call{owner, title, settings,
                         [this](const VoiceSettings& tried) { start(kPreviewText, tried, readings); }};
    call.readings.entries = stored.entries;
    for (const ReadingsProblem& problem : stored.problems)
        call.readings.problems << problem.message();
    call.readings.tryText = [this](const VoiceSettings& tried, const QString& text,
                                   const QList<ReadingEntry>& entries) {
        start(text, tried, std::make_shared<const Readings>(withUserEntries(entries)));
    };
    if (!editVoiceSettings(call))
        return;
    // Takes effect even when saving fails below; the settings then last as long as the engine.
    settings = clamped(call.settings);
    if (const auto failure = saveVoiceSettings(settings))
        showMessageBox(QStringLiteral("音声の設定を保存できませんでした。\n%1")
                           .arg(safefile::describe(*failure, safefile::Language::Japanese)),
                       msgbox::Icon::Critical);
    // Without a change the file is not rewritten, so lines that could not be read stay where they
    // are.
    if (call.readings.entries == stored.entries)
        return;
    // The lines that were skipped or the file that was refused stay in a
    // copy: saving writes the good entries only.
    if (!stored.problems.isEmpty())
        keepCopy(userFile);
    if (const QString error = saveReadingsFile(userFile, call.readings.entries); !error.isEmpty())
        showMessageBox(QStringLiteral("読みのファイルを保存できませんでした。\n%1").arg(error), msgbox::Icon::Critical);
    // Read back from the files, so after a failed save the engine uses what they really hold.
    reloadReadings();
}

Readings JapaneseSpeechEngine::withUserEntries(const QList<ReadingEntry>& entries) const
{
    Readings tried;
    for (const ReadingEntry& entry : entries)
        tried.add(entry.written, entry.reading);
    // The list begins with the user's file, which mid(1) leaves out because the entries from the
    // dialog stand in for it.
    if (!routeFolder.isEmpty())
        tried.addAll(loadReadings(readingsFilesFor(routeFolder).mid(1)).readings);
    return tried;
}

void JapaneseSpeechEngine::run()
{
    for (;;) {
        Job job;
        {
            std::unique_lock guard(lock);
            // The condition is tested under the lock before sleeping, so a job stored while the
            // worker was busy is not missed.
            wake.wait(guard, [this] { return quitting || pending; });
            if (quitting)
                return;
            job = std::move(*pending);
            // A moved-from optional still counts as filled, so without the reset the same slot
            // would be taken again.
            pending.reset();
            // Set in the same locked step that empties pending, so engineStatus() finds no moment
            // in between that looks idle.
            busy = true;
        }
        const bool spoken = speak(job);
        const std::lock_guard guard(lock);
        busy = false;
        // A failure of a text that was replaced or cancelled meanwhile is of no interest.
        if (!spoken && isCurrent(job))
            failed = true;
    }
}

// An outdated or stopped job counts as success; false is kept for a voice that failed, and then
// the remaining phrases are dropped.
bool JapaneseSpeechEngine::speak(const Job& job)
{
    // The voice starts every phrase with some 40 ms of silence; the first
    // phrase starts at its first sound, so the line is heard at once.
    bool leadingSilence = true;
    const EspeakVoice::Samples toSink = [&](const int16_t* samples, size_t count) {
        if (leadingSilence) {
            const int16_t* sound = std::find_if(samples, samples + count, [](int16_t s) { return s != 0; });
            // The count must shrink before the pointer moves. For samples 0 0 0 5 7 it goes from 5
            // to 2 and the block starts at 5; a block of zeros leaves 0, is dropped, and the
            // search goes on in the next block.
            count -= size_t(sound - samples);
            samples = sound;
            leadingSilence = count == 0;
            if (leadingSilence)
                return isCurrent(job);
        }
        return sink->write(job.utterance, samples, count, voice.sampleRate());
    };
    for (const VoiceRun& phrase : spokenPhrases(*reader, job.text, job.readings ? *job.readings : Readings{})) {
        if (!isCurrent(job))
            return true;
        switch (voice.speak(phrase.text, job.settings, toSink, phrase.language)) {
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

// Works for a unique_ptr as for a plain pointer, which the two callers below return. Candidates
// after the first success are not tried; the call inside decltype only names the type and is not
// run.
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
