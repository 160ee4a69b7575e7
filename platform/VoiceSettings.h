#pragma once
// The voice's three settings, as the speech engine's settings dialog sets
// them. They are kept for the run by the engine and stored between runs in
// the user's configuration folder (QSettings, ini format:
// ~/.config/rumitora/voice.ini), since the board's settings file has no
// field for them.
#include <array>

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

// The stored settings (the normal values where none are stored or a stored
// value is no number), and storing them.
VoiceSettings loadVoiceSettings();
void saveVoiceSettings(const VoiceSettings& settings);

}  // namespace speech
