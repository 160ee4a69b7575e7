#pragma once
// The text-to-speech engine the announcement tape talks to: an object made
// by a factory from its class id, with four operations in the order the
// tape knows them. Ours reads Japanese with MeCab and speaks it with
// espeak-ng (JapaneseSpeechEngine); tests install an engine of their own
// through the factory.
#include <QString>
#include <cstdint>
#include <functional>
#include <memory>

class QWidget;

namespace speech {

// The class id of the engine the tape creates.
inline const QString kSpeechEngineClassId = QStringLiteral("{2398E32F-5C6E-11D1-8C65-0060081841DE}");

// What GetEngineStatus answers.
constexpr int32_t kEngineIdle = 0;      // nothing to say, nothing sounding
constexpr int32_t kEngineSpeaking = 1;  // a text is being read, spoken or is still sounding
constexpr int32_t kEngineFailed = -1;   // the last text could not be spoken

class SpeechEngine {
public:
    virtual ~SpeechEngine() = default;

    // Starts speaking text and returns at once; a text still being spoken
    // is cut off first.
    virtual void speakText(const QString& text) = 0;
    // Stops what is spoken and drops what is queued; harmless when silent.
    virtual void cancelSpeech() = 0;
    virtual int32_t engineStatus() = 0;
    // The engine's voice settings dialog over owner, titled title; returns
    // when it is closed.
    virtual void showSettingsDialog(QWidget* owner, const QString& title) = 0;
};

// The engine of that class id (the letter case of the id does not matter);
// nullptr when the id is unknown or the engine cannot be created.
std::unique_ptr<SpeechEngine> createSpeechEngine(const QString& classId);

// Replaces the factory behind CreateSpeechEngine; an empty one restores it.
using SpeechEngineFactory = std::function<std::unique_ptr<SpeechEngine>(const QString& classId)>;
void setSpeechEngineFactory(SpeechEngineFactory factory);

}  // namespace speech
