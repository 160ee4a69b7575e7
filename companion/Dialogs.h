#pragma once
// The modal dialogs behind the companion library's dialog functions. The
// library functions convert their byte strings and call the dialogs in use;
// the real ones are Qt dialogs in Japanese, and tests install scripted ones.
#include "companion/CompanionLibrary.h"

#include <QDate>
#include <QList>
#include <QString>

struct FileFilter {
    QString description;  // "Waveサウンド(*.wav)"
    QString pattern;      // "*.wav"
};

class CompanionDialogs {
public:
    virtual ~CompanionDialogs() = default;
    // Digit settings; returns 1 when confirmed. The three values come back
    // as the dialog leaves them, whatever it returns.
    virtual int32_t editDigitSettings(HWND owner, int16_t keta, int16_t& zeroMode, int16_t& shift,
                                      int16_t& fillZero) = 0;
    virtual void showVersionBox(HWND owner, const QString& text) = 0;
    // True when a date was confirmed into date.
    virtual bool chooseDate(HWND owner, QDate& date) = 0;
    // True when a colour was chosen into color (0x00BBGGRR); custom colours
    // are read from and written back to table.
    virtual bool chooseColor(HWND owner, int32_t& color, CustomColors& table) = 0;
    // The chosen file's full path, empty when cancelled.
    virtual QString openFile(HWND owner, const QList<FileFilter>& filters, const QString& title) = 0;
    // The chosen folder, empty when cancelled.
    virtual QString chooseFolder(HWND owner, const QString& prompt) = 0;
};

// The dialogs in use; nullptr restores the real Qt dialogs.
CompanionDialogs& companionDialogs();
void setCompanionDialogs(CompanionDialogs* dialogs);

// Splits a NUL-separated filter text (description, NUL, pattern, NUL, ...,
// final NUL) into its pairs.
QList<FileFilter> parseFileFilter(const QString& filter);
