/*
 * Loads and saves the voice's values in a per-user ini file, walking kVoiceFields so that both use
 * the same keys.
 */
#include "platform/VoiceSettings.h"

#include <QSettings>
#include <algorithm>

namespace speech {
namespace {

QSettings storedSettings()
{
    // Returned as a temporary, since a QSettings can be neither copied nor moved.
    return QSettings(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("rumitora"), QStringLiteral("voice"));
}

QString keyOf(const VoiceParameter& parameter) { return QStringLiteral("voice/") + QLatin1String(parameter.key); }

}  // namespace

VoiceSettings clamped(VoiceSettings settings)
{
    for (const VoiceField& field : kVoiceFields) {
        int& value = settings.*field.value;
        value = std::clamp(value, field.parameter.minimum, field.parameter.maximum);
    }
    return settings;
}

VoiceSettings loadVoiceSettings()
{
    const QSettings stored = storedSettings();
    VoiceSettings settings;
    for (const VoiceField& field : kVoiceFields) {
        bool ok = false;
        const int value = stored.value(keyOf(field.parameter)).toInt(&ok);
        // A missing or non-numeric entry leaves ok false and the normal value in place; a stored
        // rate of 500 is taken here and becomes 300 in clamped.
        if (ok)
            settings.*field.value = value;
    }
    return clamped(settings);
}

void saveVoiceSettings(const VoiceSettings& settings)
{
    QSettings stored = storedSettings();
    for (const VoiceField& field : kVoiceFields)
        stored.setValue(keyOf(field.parameter), settings.*field.value);
}

}  // namespace speech
