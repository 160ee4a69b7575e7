/*
 * Keeps the voice settings in a small ini file. Loading reads the file, parses it and then clamps
 * the result; saving writes the values as given, without clamping. Parsing, clamping and writing
 * all walk kVoiceFields, so they agree on the keys and members.
 */
#include "platform/VoiceSettings.h"

#include "platform/IniText.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>
#include <QtDebug>
#include <algorithm>
#include <cerrno>

namespace speech {
namespace {

QString& pathOverride()
{
    static QString path;
    return path;
}

// The whole number an entry's text gives, as QVariant's toInt() gives it:
// a number beyond int keeps its low 32 bits.
std::optional<int> numberIn(const std::optional<QString>& text)
{
    bool ok = false;
    // 4294967376, which is 2^32 + 80, becomes 80. A missing text, or a number beyond 64 bits,
    // leaves ok false and gives nullopt.
    const qlonglong number = text ? text->toLongLong(&ok) : 0;
    return ok ? std::optional<int>(static_cast<int>(number)) : std::nullopt;
}

}  // namespace

VoiceSettings clamped(VoiceSettings settings)
{
    // A rate of 500 becomes 300 and a pitch of -5 becomes 0.
    for (const VoiceField& field : kVoiceFields) {
        int& value = settings.*field.value;
        value = std::clamp(value, field.parameter.minimum, field.parameter.maximum);
    }
    return settings;
}

VoiceSettings parseVoiceSettings(const QByteArray& text)
{
    const QHash<QString, std::optional<QString>> entries = initext::iniEntries(text);
    VoiceSettings settings;
    for (const VoiceField& field : kVoiceFields) {
        const auto entry = entries.constFind(QStringLiteral("voice/") + QLatin1String(field.parameter.key));
        // A parameter without an entry keeps the normal value that VoiceSettings starts with; an
        // entry without a usable number is given the same value explicitly.
        if (entry != entries.cend())
            settings.*field.value = numberIn(*entry).value_or(field.parameter.normal);
    }
    return settings;
}

QByteArray voiceSettingsText(const VoiceSettings& settings)
{
    QByteArray text = "[voice]\n";
    for (const VoiceField& field : kVoiceFields)
        text += QByteArray(field.parameter.key) + '=' + QByteArray::number(settings.*field.value) + '\n';
    return text;
}

QString voiceSettingsPath()
{
    if (!pathOverride().isEmpty())
        return pathOverride();
    const QString config = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
    return QDir(config).filePath(QStringLiteral("rumitora/voice.ini"));
}

void setVoiceSettingsPath(const QString& path) { pathOverride() = path; }

VoiceSettings loadVoiceSettings()
{
    const safefile::FileRead read = safefile::readFile(voiceSettingsPath(), kLargestVoiceFileBytes);
    if (read.failure) {
        // A file that does not exist is the ordinary case before anything has been saved, so it
        // goes unreported. Other failures are logged, and they too yield the normal values.
        if (read.failure->systemError != ENOENT)
            qWarning().noquote() << QStringLiteral("音声の設定を読み込めません: ") +
                                        safefile::describe(*read.failure, safefile::Language::Japanese);
        return VoiceSettings{};
    }
    return clamped(parseVoiceSettings(read.bytes));
}

std::optional<safefile::FileFailure> saveVoiceSettings(const VoiceSettings& settings)
{
    const QString path = voiceSettingsPath();
    // The result is not looked at here: if the folder cannot be made, the write below fails and
    // reports it.
    QDir().mkpath(QFileInfo(path).absolutePath());
    return safefile::writeFile(path, voiceSettingsText(settings));
}

}  // namespace speech
