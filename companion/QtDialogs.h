#pragma once
// The real companion dialogs, as Qt dialogs in Japanese.
#include "companion/Dialogs.h"

class QtCompanionDialogs : public CompanionDialogs {
public:
    int32_t editDigitSettings(HWND owner, int16_t keta, int16_t& zeroMode, int16_t& shift, int16_t& fillZero) override;
    void showVersionBox(HWND owner, const QString& text) override;
    bool chooseDate(HWND owner, QDate& date) override;
    bool chooseColor(HWND owner, int32_t& color, CustomColors& table) override;
    QString openFile(HWND owner, const QList<FileFilter>& filters, const QString& title) override;
    QString chooseFolder(HWND owner, const QString& prompt) override;
};
