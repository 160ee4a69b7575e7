#pragma once
// Our speech engine: the reading step (JapaneseReader) turns the text into
// katakana phrases, espeak-ng's Japanese voice speaks them one by one (a run
// of English in the text its English voice, VoiceRuns), and the samples go
// to a speech sink, on the audio device by default.
//
// speakText hands the text to a worker thread and returns; the worker reads
// the text, then speaks phrase by phrase, so the first phrase sounds while
// the rest is still being made, and it waits when the sink has enough
// queued. A new text or cancelSpeech empties the sink (silent from the next
// device buffer) and makes the worker drop the old text at its next block.
// The voice settings are loaded when the engine is made and stored when the
// settings dialog is confirmed.
#include "platform/SpeechEngine.h"
#include "platform/SpeechSink.h"

#include <QStringList>
#include <functional>
#include <memory>

namespace speech {

struct SpeechResources {
    QStringList dictionaryFolders;  // MeCab dictionaries, the first that loads is used
    QStringList voiceFolders;       // espeak-ng data folders, likewise
    // Where the voice goes; asked only once the dictionary and the voice
    // were found. Empty: the audio device.
    std::function<std::shared_ptr<SpeechSink>()> sink;
};

// The dictionaries and voice data where the system's packages put them.
SpeechResources installedSpeechResources();

// Whether the resources name a dictionary folder and a voice folder whose
// files are there (a look at the files, nothing loaded).
bool resourcesPresent(const SpeechResources& resources);

// nullptr when no dictionary or voice data of the resources can be loaded.
std::unique_ptr<SpeechEngine> createJapaneseSpeechEngine(const SpeechResources& resources);

// What the settings dialog's 試聴 button speaks.
inline const QString kPreviewText = QStringLiteral("音声の試聴です。次は、市民センターです。");

}  // namespace speech
