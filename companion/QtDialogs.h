/*
 * Declares the dialogs that companionDialogs falls back on when no replacement is installed. Each
 * call makes its own dialog and returns after it closes, so the class keeps no state and one
 * instance is enough.
 */
#pragma once
// The real companion dialogs, as Qt dialogs in Japanese.
#include "companion/Dialogs.h"

class QtCompanionDialogs : public CompanionDialogs {
public:
    int32_t editDigitSettings(QWidget* owner, int16_t digitCount, int16_t& zeroMode, int16_t& shift,
                              int16_t& fillZero) override;
    void showVersionBox(QWidget* owner, const QString& text) override;
    std::optional<QDate> chooseDate(QWidget* owner, const QDate& initial) override;
    std::optional<int32_t> chooseColor(QWidget* owner, int32_t color, CustomColors& table) override;
    QString openFile(QWidget* owner, const QList<FileFilter>& filters, const QString& title) override;
    QString chooseFolder(QWidget* owner, const QString& prompt) override;
};
