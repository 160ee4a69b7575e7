#include "sound/SoundPlayer.h"

#include "platform/Cp932.h"
#include "platform/Files.h"
#include "platform/Mci.h"
#include "platform/Timing.h"

namespace sound {
namespace {

struct SoundType {
    const char* ending;  // the file name's last three characters, upper case
    const char* phrase;  // the device type phrase of the open command
};

constexpr SoundType kSoundTypes[] = {
    {"WAV", " type waveaudio alias "},
    {"MP3", " type mpegvideo alias "},
    {"MID", " type sequencer alias "},
};

constexpr const char* kAliasSuffixes[] = {"S1", "S2", "S3", "S4"};

QString deviceAlias(const QString& suffix) { return files::programBaseName() + suffix; }

// Sends one command with no reply buffer and no notification window.
int32_t send(const QString& command) { return sendMciCommand(cp932::encode(command), nullptr, 0, nullptr); }

const char* typePhraseOf(const QString& fileName)
{
    const QString ending = fileName.right(3).toUpper().trimmed();
    for (const SoundType& type : kSoundTypes) {
        if (ending == QLatin1String(type.ending))
            return type.phrase;
    }
    return nullptr;
}

}  // namespace

void playSoundFile(const QString& strSoundFile, const QString& strAlias, int16_t nWaitPlay, int16_t nAfterWait)
{
    if (strSoundFile.isEmpty())
        return;
    const QString found = files::findFile(strSoundFile);
    if (found.isEmpty())
        return;

    const QString alias = deviceAlias(strAlias);
    send(QStringLiteral("close ") + alias);
    const char* typePhrase = typePhraseOf(strSoundFile);
    if (!typePhrase)
        return;
    const QString open =
        QStringLiteral("open \"") + found + u'"' + QLatin1String(typePhrase) + alias + QStringLiteral(" wait");
    if (send(open) != 0)
        return;

    if (nWaitPlay != 0) {
        send(QStringLiteral("play ") + alias + QStringLiteral(" from 0 wait"));
        platform::sleep(nAfterWait);
    } else {
        send(QStringLiteral("stop ") + alias);
        send(QStringLiteral("play ") + alias + QStringLiteral(" from 0"));
        platform::sleep(0);
    }
}

void closeAllSounds()
{
    for (const char* suffix : kAliasSuffixes)
        send(QStringLiteral("close ") + deviceAlias(QLatin1String(suffix)));
}

}  // namespace sound
