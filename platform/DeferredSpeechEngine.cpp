/*
 * Passes each call on to an engine that the first text or settings request creates; cancelling and
 * asking for the status never create it.
 */
#include "platform/DeferredSpeechEngine.h"

namespace speech {

SpeechEngine* DeferredSpeechEngine::engine()
{
    if (!tried_) {
        // Set before make_ runs, so a failed attempt is not repeated and engineStatus() reports
        // Failed from then on.
        tried_ = true;
        made_ = make_();
        make_ = nullptr;  // what it captured is not needed any more
    }
    return made_.get();
}

void DeferredSpeechEngine::speakText(const QString& text)
{
    if (SpeechEngine* e = engine())
        e->speakText(text);
}

void DeferredSpeechEngine::cancelSpeech()
{
    if (made_)
        made_->cancelSpeech();
}

EngineStatus DeferredSpeechEngine::engineStatus()
{
    if (!tried_)
        return EngineStatus::Idle;
    return made_ ? made_->engineStatus() : EngineStatus::Failed;
}

void DeferredSpeechEngine::showSettingsDialog(QWidget* owner, const QString& title)
{
    if (SpeechEngine* e = engine())
        e->showSettingsDialog(owner, title);
}

}  // namespace speech
