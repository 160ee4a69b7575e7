#pragma once
// The voice's three settings, as the speech engine's settings dialog sets
// them. They are kept for the run by the engine and stored between runs in
// the user's configuration folder (~/.config/rumitora/voice.ini, in the ini
// syntax QSettings writes: a [voice] section with rate, pitch and volume),
// since the board's settings file has no field for them. The file is read
// and written by our own code (platform/SafeWrite): a named pipe or a huge
// file in its place is refused without blocking.
#include "platform/SafeWrite.h"

#include <QByteArray>
#include <QString>
#include <array>
#include <optional>

namespace speech {

struct VoiceParameter {
    const char* key;    // the entry in the stored settings
    const char* label;  // as the dialog shows it
    int minimum;
    int maximum;
    int normal;
};

// Speaking rate in words a minute, pitch 0..99 and volume in percent, as
// the voice takes them.
constexpr VoiceParameter kRate{"rate", "速さ", 80, 300, 160};
constexpr VoiceParameter kPitch{"pitch", "高さ", 0, 99, 50};
constexpr VoiceParameter kVolume{"volume", "音量", 0, 100, 100};

struct VoiceSettings {
    int rate = kRate.normal;
    int pitch = kPitch.normal;
    int volume = kVolume.normal;

    bool operator==(const VoiceSettings&) const = default;
};

// Each parameter with the member of VoiceSettings that holds it, so that
// loading, saving and the dialog walk one table.
struct VoiceField {
    const VoiceParameter& parameter;
    int VoiceSettings::*value;
};
constexpr std::array<VoiceField, 3> kVoiceFields{{
    {kRate, &VoiceSettings::rate},
    {kPitch, &VoiceSettings::pitch},
    {kVolume, &VoiceSettings::volume},
}};

// Every value moved into its parameter's range.
VoiceSettings clamped(VoiceSettings settings);

// No voice.ini is longer; a longer one is refused unread.
constexpr qint64 kLargestVoiceFileBytes = 64 * 1024;

// The settings that the text of a voice.ini holds, as QSettings reads them:
// the normal value for a parameter the text does not give or gives as no
// whole number; the last of repeated entries counts. Unclamped.
VoiceSettings parseVoiceSettings(const QByteArray& text);

// The text of a voice.ini holding settings.
QByteArray voiceSettingsText(const VoiceSettings& settings);

// Where voice.ini lies: $XDG_CONFIG_HOME (else ~/.config)/rumitora. Tests
// name a path of their own; an empty one restores the user's.
QString voiceSettingsPath();
void setVoiceSettingsPath(const QString& path);

// The stored settings, clamped: the normal values where none are stored, a
// stored value is no number, or the file cannot be read (a file that exists
// but cannot be read is reported on the standard error).
VoiceSettings loadVoiceSettings();

// Stores settings (making the folder when missing); the failure when the
// file cannot be written, which is then left as it was.
std::optional<safefile::FileFailure> saveVoiceSettings(const VoiceSettings& settings);

}  // namespace speech
