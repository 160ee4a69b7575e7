/*
 * An installed factory answers alone, even with nullptr; otherwise the resources are checked
 * before any engine exists, and DeferredSpeechEngine receives the function that creates the
 * Japanese one.
 */
#include "platform/SpeechEngine.h"

#include "platform/DeferredSpeechEngine.h"
#include "platform/JapaneseSpeechEngine.h"

namespace speech {
namespace {

SpeechEngineFactory& replacement()
{
    static SpeechEngineFactory factory;
    return factory;
}

}  // namespace

std::unique_ptr<SpeechEngine> createSpeechEngine()
{
    if (replacement())
        return replacement()();
    SpeechResources resources = installedSpeechResources();
    if (!resourcesPresent(resources))
        return nullptr;
    // The closure owns the resources, since it outlives this call.
    return std::make_unique<DeferredSpeechEngine>(
        [resources = std::move(resources)] { return createJapaneseSpeechEngine(resources); });
}

void setSpeechEngineFactory(SpeechEngineFactory factory) { replacement() = std::move(factory); }

}  // namespace speech
