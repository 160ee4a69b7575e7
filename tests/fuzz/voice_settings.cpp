// The voice settings (voice.ini in the user's configuration folder) over
// any file: every value loaded lies in its parameter's range, and what is
// loaded, saved and loaded again is the same.
#include "platform/VoiceSettings.h"
#include "support/FuzzCheck.h"
#include "support/FuzzEnvironment.h"

#include <QDir>
#include <QFile>

namespace {

// A configuration folder of its own for every input, so that no cached
// reading of an earlier file can stand in for this one.
QString freshConfigFolder()
{
    static int serial = 0;
    QDir(fuzzenv::scratchDir() + QStringLiteral("/config%1").arg(serial)).removeRecursively();
    const QString folder = fuzzenv::scratchDir() + QStringLiteral("/config%1").arg(++serial);
    QDir().mkpath(folder + QStringLiteral("/fareboard"));
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(folder));
    return folder;
}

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
    const QString folder = freshConfigFolder();
    QFile file(folder + QStringLiteral("/fareboard/voice.ini"));
    if (!file.open(QIODevice::WriteOnly) ||
        file.write(reinterpret_cast<const char*>(data), qint64(size)) != qint64(size))
        std::abort();
    file.close();

    const speech::VoiceSettings loaded = speech::loadVoiceSettings();
    FUZZ_CHECK(inRange(loaded));
    speech::saveVoiceSettings(loaded);
    FUZZ_CHECK(speech::loadVoiceSettings() == loaded);
    return 0;
}
