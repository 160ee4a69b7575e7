#include "companion/QtDialogs.h"

#include "companion/ColorChooser.h"
#include "companion/DateDialog.h"
#include "companion/DigitSettingsDialog.h"
#include "companion/FileChoosers.h"
#include "companion/VersionBox.h"

namespace {
CompanionDialogs* installed = nullptr;
}

CompanionDialogs& companionDialogs()
{
    static QtCompanionDialogs real;
    return installed ? *installed : real;
}

void setCompanionDialogs(CompanionDialogs* dialogs) { installed = dialogs; }

int32_t QtCompanionDialogs::editDigitSettings(HWND owner, int16_t keta, int16_t& zeroMode, int16_t& shift,
                                              int16_t& fillZero)
{
    DigitSettingsDialog dialog(owner, keta, zeroMode, shift, fillZero);
    const bool confirmed = dialog.exec() == QDialog::Accepted;
    dialog.passBack(zeroMode, shift, fillZero);
    return confirmed ? 1 : 0;
}

void QtCompanionDialogs::showVersionBox(HWND owner, const QString& text)
{
    VersionBox box(owner, text);
    box.exec();
}

bool QtCompanionDialogs::chooseDate(HWND owner, QDate& date)
{
    DateDialog dialog(owner, date);
    if (dialog.exec() != QDialog::Accepted)
        return false;
    date = dialog.selectedDate();
    return true;
}

bool QtCompanionDialogs::chooseColor(HWND owner, int32_t& color, CustomColors& table)
{
    const auto dialog = makeColorDialog(owner, color, table);
    dialog->exec();
    return takeChosenColor(*dialog, color, table);
}

QString QtCompanionDialogs::openFile(HWND owner, const QList<FileFilter>& filters, const QString& title)
{
    const auto dialog = makeOpenFileDialog(owner, filters, title);
    dialog->exec();
    return chosenPath(*dialog);
}

QString QtCompanionDialogs::chooseFolder(HWND owner, const QString& prompt)
{
    const auto dialog = makeFolderDialog(owner, prompt);
    dialog->exec();
    return chosenPath(*dialog);
}
