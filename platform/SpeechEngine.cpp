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

std::unique_ptr<SpeechEngine> createSpeechEngine(const QString& classId)
{
    if (replacement())
        return replacement()(classId);
    if (classId.compare(kSpeechEngineClassId, Qt::CaseInsensitive) != 0)
        return nullptr;
    SpeechResources resources = installedSpeechResources();
    if (!resourcesPresent(resources))
        return nullptr;
    return std::make_unique<DeferredSpeechEngine>(
        [resources = std::move(resources)] { return createJapaneseSpeechEngine(resources); });
}

void setSpeechEngineFactory(SpeechEngineFactory factory) { replacement() = std::move(factory); }

}  // namespace speech
