// The voice settings (voice.ini in the user's configuration folder) over
// any file: every value loaded lies in its parameter's range, and what is
// loaded, saved and loaded again is the same.
#include "platform/VoiceSettings.h"
#include "support/FuzzCheck.h"
#include "support/FuzzEnvironment.h"

#include <QDir>
#include <QFile>

namespace {

bool inRange(const speech::VoiceSettings& settings)
{
    for (const speech::VoiceField& field : speech::kVoiceFields) {
        const int value = settings.*field.value;
        if (value < field.parameter.minimum || value > field.parameter.maximum)
            return false;
    }
    return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QString path = fuzzenv::scratchDir() + QStringLiteral("/rumitora/voice.ini");
    speech::setVoiceSettingsPath(path);
    QDir().mkpath(fuzzenv::scratchDir() + QStringLiteral("/rumitora"));
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) ||
        file.write(reinterpret_cast<const char*>(data), qint64(size)) != qint64(size))
        std::abort();
    file.close();

    const speech::VoiceSettings loaded = speech::loadVoiceSettings();
    FUZZ_CHECK(inRange(loaded));
    FUZZ_CHECK(!speech::saveVoiceSettings(loaded));
    FUZZ_CHECK(speech::loadVoiceSettings() == loaded);
    return 0;
}
