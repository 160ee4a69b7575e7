/*
 * Turns a request to play a file into command strings for the multimedia interface: close the
 * alias, open the found file under it, then play from the start. The alias is rebuilt from the
 * program's base name and the channel for every call, so a later close meets the device an earlier
 * call opened. Only the result of the open command decides anything.
 */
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

constexpr Channel kChannels[] = {Channel::S1, Channel::S2, Channel::S3, Channel::S4};

// "742S1" for Channel::S1 when the program is 742.
QString deviceAlias(Channel channel) { return files::programBaseName() + QStringLiteral("S%1").arg(int(channel) + 1); }

// Sends one command with no reply buffer and no notification window.
int32_t send(const QString& command) { return sendMciCommand(cp932::encode(command), nullptr, 0, nullptr); }

const char* typePhraseOf(const QString& fileName)
{
    // The three characters are cut before the blanks are trimmed, so "a.wav" gives "WAV" but
    // "a.wav " gives "AV" and matches no type.
    const QString ending = fileName.right(3).toUpper().trimmed();
    for (const SoundType& type : kSoundTypes) {
        if (ending == QLatin1String(type.ending))
            return type.phrase;
    }
    return nullptr;
}

}  // namespace

void playSoundFile(const QString& file, Channel channel, Wait wait, int pauseAfterMs)
{
    if (file.isEmpty())
        return;
    const QString found = files::findFile(file);
    if (found.isEmpty())
        return;

    const QString alias = deviceAlias(channel);
    // Frees the alias for the open below. It comes before the type is looked up, so an unknown
    // ending still silences the channel.
    send(QStringLiteral("close ") + alias);
    const char* typePhrase = typePhraseOf(file);
    if (!typePhrase)
        return;
    const QString open =
        QStringLiteral("open \"") + found + u'"' + QLatin1String(typePhrase) + alias + QStringLiteral(" wait");
    if (send(open) != 0)
        return;

    if (wait == Wait::UntilEnd) {
        // The trailing "wait" holds the command until the sound ends, so the pause counts from
        // there.
        send(QStringLiteral("play ") + alias + QStringLiteral(" from 0 wait"));
        platform::sleep(pauseAfterMs);
    } else {
        send(QStringLiteral("stop ") + alias);
        send(QStringLiteral("play ") + alias + QStringLiteral(" from 0"));
        platform::sleep(0);
    }
}

void closeAllSounds()
{
    for (const Channel channel : kChannels)
        send(QStringLiteral("close ") + deviceAlias(channel));
}

}  // namespace sound
