#pragma once
// Companion dialogs and the speech engine's voice dialog answered by script:
// each answer is a function the test sets; unset answers cancel. Every call
// is counted.
#include "companion/Dialogs.h"
#include "platform/VoiceDialog.h"

#include <functional>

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
        setCompanionDialogs(nullptr);
        speech::setVoiceDialogHandler(nullptr);
    }

    std::function<int32_t(int16_t digitCount, int16_t& zeroMode, int16_t& shift, int16_t& fillZero)> onDigits;
    std::function<bool(QDate&)> onDate;
    std::function<bool(int32_t& color, CustomColors& table)> onColor;
    std::function<QString(const QList<FileFilter>&, const QString& title)> onFile;
    std::function<QString(const QString& prompt)> onFolder;
    std::function<bool(speech::VoiceDialogCall&)> onVoice;
    QList<QString> versionTexts;
    int calls = 0;

    int32_t editDigitSettings(HWND, int16_t digitCount, int16_t& zeroMode, int16_t& shift, int16_t& fillZero) override
    {
        ++calls;
        return onDigits ? onDigits(digitCount, zeroMode, shift, fillZero) : 0;
    }
    void showVersionBox(HWND, const QString& text) override
    {
        ++calls;
        versionTexts.append(text);
    }
    bool chooseDate(HWND, QDate& date) override
    {
        ++calls;
        return onDate ? onDate(date) : false;
    }
    bool chooseColor(HWND, int32_t& color, CustomColors& table) override
    {
        ++calls;
        return onColor ? onColor(color, table) : false;
    }
    QString openFile(HWND, const QList<FileFilter>& filters, const QString& title) override
    {
        ++calls;
        return onFile ? onFile(filters, title) : QString();
    }
    QString chooseFolder(HWND, const QString& prompt) override
    {
        ++calls;
        return onFolder ? onFolder(prompt) : QString();
    }
};
