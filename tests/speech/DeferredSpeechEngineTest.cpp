// The engine made at its first use: nothing is made while the tape only
// asks and cancels, the made engine takes every later call, a failure to
// make it fails the text; and the look at the resources that decides
// whether the tape offers speech at all.
#include "platform/DeferredSpeechEngine.h"
#include "platform/JapaneseSpeechEngine.h"
#include "tests/support/RecordingSpeech.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// Wraps the factory in a lambda, so that createSpeechEngine runs when the deferred engine first
// needs it and not here. The tests declare their RecordingSpeech before calling this, so the
// recording outlives the engine.
speech::DeferredSpeechEngine deferredRecording()
{
    return speech::DeferredSpeechEngine([] { return speech::createSpeechEngine(); });
}

TEST(DeferredSpeechEngine, MadeAtTheFirstTextAndOnlyOnce)
{
    RecordingSpeech recording;
    speech::DeferredSpeechEngine engine = deferredRecording();
    // Both calls are answered without an engine: Idle for the status, nothing for the cancel.
    // Neither turns up in the recorded calls below.
    EXPECT_EQ(engine.engineStatus(), speech::EngineStatus::Idle);
    engine.cancelSpeech();
    EXPECT_EQ(recording.log->created, 0);

    engine.speakText(QStringLiteral("次は"));
    engine.speakText(QStringLiteral("終点"));
    engine.cancelSpeech();
    // Now the question goes through to the made engine, which is why GetEngineStatus ends the list
    // checked below. Moving this line after that check would change the expected calls.
    EXPECT_EQ(engine.engineStatus(), speech::EngineStatus::Speaking);
    EXPECT_EQ(recording.log->created, 1);
    EXPECT_EQ(recording.log->calls,
              QStringList({"SpeakText 次は", "SpeakText 終点", "CancelSpeech", "GetEngineStatus"}));
}

TEST(DeferredSpeechEngine, SettingsDialogMakesTheEngine)
{
    RecordingSpeech recording;
    speech::DeferredSpeechEngine engine = deferredRecording();
    engine.showSettingsDialog(nullptr, QStringLiteral("音声"));
    EXPECT_EQ(recording.log->calls, QStringList({"ShowSettingsDialog 音声"}));
}

TEST(DeferredSpeechEngine, EngineThatCannotBeMadeFailsEveryText)
{
    RecordingSpeech recording;
    // Has to be set before the first text, because that is when the engine is made.
    recording.log->creatable = false;
    speech::DeferredSpeechEngine engine = deferredRecording();
    engine.speakText(QStringLiteral("次は"));
    engine.showSettingsDialog(nullptr, QStringLiteral("音声"));
    engine.cancelSpeech();
    // The cancel in between does not turn the failure back into Idle.
    EXPECT_EQ(engine.engineStatus(), speech::EngineStatus::Failed);
    engine.speakText(QStringLiteral("終点"));
    EXPECT_EQ(engine.engineStatus(), speech::EngineStatus::Failed);
}

// Makes the parent folders too, which lang/jpx/ja needs. A failed ASSERT leaves this function but
// not the calling test.
void touch(const QString& path)
{
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
}

TEST(SpeechResources, PresentOnlyWithADictionaryAndAVoice)
{
    QTemporaryDir dir;
    const QString dictionary = dir.filePath(QStringLiteral("dic"));
    const QString voice = dir.filePath(QStringLiteral("voice"));
    const QString missing = dir.filePath(QStringLiteral("missing"));
    touch(dictionary + QStringLiteral("/sys.dic"));
    for (const char* file : {"phontab", "phonindex", "phondata", "intonations", "ja_dict", "lang/jpx/ja"})
        touch(voice + u'/' + QLatin1String(file));
    // The folder called missing does exist but is empty, so the cases show that the contents count
    // and not just the folder.
    QDir().mkpath(missing);

    // Each list is a set of candidate folders, and a good one after a bad one is enough. The
    // dictionary folder given as the voice fails, as it lacks the voice files.
    const struct {
        QStringList dictionaries, voices;
        bool present;
    } cases[] = {
        {{dictionary}, {voice}, true},       {{missing, dictionary}, {missing, voice}, true},
        {{missing}, {voice}, false},         {{dictionary}, {missing}, false},
        {{dictionary}, {dictionary}, false}, {{}, {}, false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(speech::resourcesPresent({c.dictionaries, c.voices, {}}), c.present)
            << c.dictionaries.join(u',').toStdString() << " / " << c.voices.join(u',').toStdString();
    }
}

}  // namespace
