#include "companion/QtDialogs.h"

#include <QFileDialog>

namespace {
CompanionDialogs* installed = nullptr;
}

CompanionDialogs& companionDialogs()
{
    static QtCompanionDialogs real;
    return installed ? *installed : real;
}

void setCompanionDialogs(CompanionDialogs* dialogs) { installed = dialogs; }

// PLACEHOLDER: the dialogs below are being built; until then they cancel.
int32_t QtCompanionDialogs::digitSettings(HWND, int16_t, int16_t&, int16_t&, int16_t&) { return 0; }
void QtCompanionDialogs::versionBox(HWND, const QString&) {}
bool QtCompanionDialogs::chooseDate(HWND, QDate&) { return false; }
bool QtCompanionDialogs::chooseColor(HWND, int32_t&, CustomColors&) { return false; }
QString QtCompanionDialogs::openFile(HWND, const QList<FileFilter>&, const QString&) { return {}; }
QString QtCompanionDialogs::chooseFolder(HWND, const QString&) { return {}; }
