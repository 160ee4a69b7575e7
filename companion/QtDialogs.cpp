/*
 * Runs each companion dialog from start to finish: build it, block in exec until it closes, then
 * turn its state into the return value. companionDialogs picks between these dialogs and an
 * installed replacement at every call.
 */
#include "companion/QtDialogs.h"

#include "companion/ColorChooser.h"
#include "companion/DateDialog.h"
#include "companion/DigitSettingsDialog.h"
#include "companion/FileChoosers.h"
#include "companion/VersionBox.h"

namespace {
// Not owned: whoever installs a replacement keeps it alive until another one or nullptr is set.
CompanionDialogs* installed = nullptr;
}

CompanionDialogs& companionDialogs()
{
    // Made on the first call, even when a replacement is installed, and kept until the program
    // ends.
    static QtCompanionDialogs real;
    return installed ? *installed : real;
}

void setCompanionDialogs(CompanionDialogs* dialogs) { installed = dialogs; }

int32_t QtCompanionDialogs::editDigitSettings(QWidget* owner, int16_t digitCount, int16_t& zeroMode, int16_t& shift,
                                              int16_t& fillZero)
{
    DigitSettingsDialog dialog(owner, digitCount, {zeroMode, shift, fillZero});
    const bool confirmed = dialog.exec() == QDialog::Accepted;
    // Copied back after a cancel too; passedBack then gives the incoming values, even one that a
    // spin box had clamped.
    const DigitSettings back = dialog.passedBack();
    zeroMode = back.zeroMode;
    shift = back.shift;
    fillZero = back.fillZero;
    return confirmed ? 1 : 0;
}

void QtCompanionDialogs::showVersionBox(QWidget* owner, const QString& text)
{
    VersionBox box(owner, text);
    box.exec();
}

std::optional<QDate> QtCompanionDialogs::chooseDate(QWidget* owner, const QDate& initial)
{
    DateDialog dialog(owner, initial);
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    return dialog.selectedDate();
}

std::optional<int32_t> QtCompanionDialogs::chooseColor(QWidget* owner, int32_t color, CustomColors& table)
{
    const auto dialog = makeColorDialog(owner, color, table);
    dialog->exec();
    // Called after a cancel as well, since it also stores the custom colours in the table.
    return takeChosenColor(*dialog, table);
}

QString QtCompanionDialogs::openFile(QWidget* owner, const QList<FileFilter>& filters, const QString& title)
{
    const auto dialog = makeOpenFileDialog(owner, filters, title);
    dialog->exec();
    return chosenPath(*dialog);
}

QString QtCompanionDialogs::chooseFolder(QWidget* owner, const QString& prompt)
{
    const auto dialog = makeFolderDialog(owner, prompt);
    dialog->exec();
    return chosenPath(*dialog);
}
