#pragma once
// The text-to-speech engine the announcement tape talks to: an object made
// by a factory, with four operations. Ours reads Japanese with MeCab and
// speaks it with espeak-ng (JapaneseSpeechEngine); tests install an engine
// of their own through the factory.
#include <QString>
#include <functional>
#include <memory>

class QWidget;

namespace speech {

enum class EngineStatus {
    Idle,      // nothing to say, nothing sounding
    Speaking,  // a text is being read, spoken or is still sounding
    Failed,    // the last text could not be spoken
};

class SpeechEngine {
public:
    virtual ~SpeechEngine() = default;

    // Starts speaking text and returns at once; a text still being spoken
    // is cut off first.
    virtual void speakText(const QString& text) = 0;
    // Stops what is spoken and drops what is queued; harmless when silent.
    virtual void cancelSpeech() = 0;
    virtual EngineStatus engineStatus() = 0;
    // The engine's voice settings dialog over owner, titled title; returns
    // when it is closed.
    virtual void showSettingsDialog(QWidget* owner, const QString& title) = 0;
    // The folder of the route's tape, whose readings.csv wins over the
    // user's (empty: none); an engine without readings ignores it.
    virtual void setRouteFolder(const QString& tapeFolder) { (void)tapeFolder; }
};

// The engine; nullptr when it cannot be created.
std::unique_ptr<SpeechEngine> createSpeechEngine();

// Replaces the factory behind createSpeechEngine; an empty one restores it.
using SpeechEngineFactory = std::function<std::unique_ptr<SpeechEngine>()>;
void setSpeechEngineFactory(SpeechEngineFactory factory);

}  // namespace speech
