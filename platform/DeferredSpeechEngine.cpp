/*
 * Passes speech calls to an engine built by the first spoken text or settings request; cancelling
 * and asking for the status never build it.
 */
#include "platform/DeferredSpeechEngine.h"

namespace speech {

SpeechEngine* DeferredSpeechEngine::engine()
{
    if (!tried_) {
        // Set before make_ runs, so a failed attempt is not repeated and the status stays
        // kEngineFailed.
        tried_ = true;
        made_ = make_();
        make_ = nullptr;  // what it captured is not needed any more
    }
    return made_.get();
}

void DeferredSpeechEngine::SpeakText(const QString& text)
{
    if (SpeechEngine* e = engine())
        e->SpeakText(text);
}

void DeferredSpeechEngine::CancelSpeech()
{
    if (made_)
        made_->CancelSpeech();
}

int32_t DeferredSpeechEngine::GetEngineStatus()
{
    if (!tried_)
        return kEngineIdle;
    return made_ ? made_->GetEngineStatus() : kEngineFailed;
}

void DeferredSpeechEngine::ShowSettingsDialog(QWidget* owner, const QString& title)
{
    if (SpeechEngine* e = engine())
        e->ShowSettingsDialog(owner, title);
}

}  // namespace speech
