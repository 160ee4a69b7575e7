#pragma once
// The modal dialogs behind the companion library's dialog functions. The
// library functions check what crosses the boundary and call the dialogs in
// use; the real ones are Qt dialogs in Japanese, and tests install scripted
// ones.
#include "companion/CompanionLibrary.h"

#include <QDate>
#include <QList>
#include <QString>
#include <optional>

class CompanionDialogs {
public:
    virtual ~CompanionDialogs() = default;
    // Digit settings; returns 1 when confirmed. The three values come back
    // as the dialog leaves them, whatever it returns.
    virtual int32_t editDigitSettings(QWidget* owner, int16_t digitCount, int16_t& zeroMode, int16_t& shift,
                                      int16_t& fillZero) = 0;
    virtual void showVersionBox(QWidget* owner, const QString& text) = 0;
    // The confirmed date, none when cancelled.
    virtual std::optional<QDate> chooseDate(QWidget* owner, const QDate& initial) = 0;
    // The chosen colour (0x00BBGGRR), none when cancelled; custom colours
    // are read from and written back to table.
    virtual std::optional<int32_t> chooseColor(QWidget* owner, int32_t color, CustomColors& table) = 0;
    // The chosen file's full path, empty when cancelled.
    virtual QString openFile(QWidget* owner, const QList<FileFilter>& filters, const QString& title) = 0;
    // The chosen folder, empty when cancelled.
    virtual QString chooseFolder(QWidget* owner, const QString& prompt) = 0;
};

// The dialogs in use; nullptr restores the real Qt dialogs.
CompanionDialogs& companionDialogs();
void setCompanionDialogs(CompanionDialogs* dialogs);
