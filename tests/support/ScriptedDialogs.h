/*
 * Puts one object in place of the dialogs for as long as it lives: the constructor registers it
 * for both kinds, the destructor withdraws it. A companion dialog arrives as a virtual call, the
 * voice dialog through a lambda, and both share one counter. Arguments passed by reference reach
 * the script as they are, so it can change the caller's values as a user would.
 */
#pragma once
// Companion dialogs and the speech engine's voice dialog answered by script:
// each answer is a function the test sets; unset answers cancel. Every call
// is counted.
#include "companion/Dialogs.h"
#include "platform/VoiceDialog.h"

#include <functional>
#include <optional>

class ScriptedDialogs : public CompanionDialogs {
public:
    ScriptedDialogs()
    {
        setCompanionDialogs(this);
        speech::setVoiceDialogHandler([this](speech::VoiceDialogCall& call) {
            ++calls;
            return onVoice ? onVoice(call) : false;
        });
    }
    ~ScriptedDialogs() override
    {
        // Both registrations lead back to this object, so they go before its members are
        // destroyed.
        setCompanionDialogs(nullptr);
        speech::setVoiceDialogHandler(nullptr);
    }

    // The result goes back to the caller unchanged; 0 is the cancel value.
    std::function<int32_t(int16_t digitCount, int16_t& zeroMode, int16_t& shift, int16_t& fillZero)> onDigits;
    std::function<std::optional<QDate>(const QDate& initial)> onDate;
    std::function<std::optional<int32_t>(int32_t color, CustomColors& table)> onColor;
    std::function<QString(const QList<FileFilter>&, const QString& title)> onFile;
    std::function<QString(const QString& prompt)> onFolder;
    std::function<bool(speech::VoiceDialogCall&)> onVoice;
    // This box has no answer to script, so its texts are kept instead, in the order shown.
    QList<QString> versionTexts;
    // Raised before the script runs: during the first dialog a script already reads 1.
    int calls = 0;

    int32_t editDigitSettings(QWidget*, int16_t digitCount, int16_t& zeroMode, int16_t& shift, int16_t& fillZero) override
    {
        ++calls;
        return onDigits ? onDigits(digitCount, zeroMode, shift, fillZero) : 0;
    }
    void showVersionBox(QWidget*, const QString& text) override
    {
        ++calls;
        versionTexts.append(text);
    }
    std::optional<QDate> chooseDate(QWidget*, const QDate& initial) override
    {
        ++calls;
        return onDate ? onDate(initial) : std::nullopt;
    }
    std::optional<int32_t> chooseColor(QWidget*, int32_t color, CustomColors& table) override
    {
        ++calls;
        return onColor ? onColor(color, table) : std::nullopt;
    }
    QString openFile(QWidget*, const QList<FileFilter>& filters, const QString& title) override
    {
        ++calls;
        return onFile ? onFile(filters, title) : QString();
    }
    QString chooseFolder(QWidget*, const QString& prompt) override
    {
        ++calls;
        return onFolder ? onFolder(prompt) : QString();
    }
};
