#pragma once
// A speech engine that is made at its first use rather than with the tape:
// making ours loads the reading dictionary and the voice and opens the audio
// device, costs that a run which never plays the tape need not pay at
// start. Until a text is spoken or the settings dialog is asked for, the
// engine is idle and a cancel has nothing to stop. When making it fails,
// every text fails.
#include "platform/SpeechEngine.h"

#include <functional>
#include <memory>

namespace speech {

class DeferredSpeechEngine : public SpeechEngine {
public:
    using Make = std::function<std::unique_ptr<SpeechEngine>()>;
    explicit DeferredSpeechEngine(Make make) : make_(std::move(make)) {}

    void speakText(const QString& text) override;
    void cancelSpeech() override;
    EngineStatus engineStatus() override;
    void showSettingsDialog(QWidget* owner, const QString& title) override;

private:
    // The engine, made at the first call; nullptr when it cannot be made.
    SpeechEngine* engine();

    Make make_;
    bool tried_ = false;
    std::unique_ptr<SpeechEngine> made_;
};

}  // namespace speech
