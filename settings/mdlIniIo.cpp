/*
 * Loads the settings file into the display window and the options dialog, and saves their current
 * state back to it. Both directions go through the one record held by the host: loading replaces
 * the record and then pushes it into the windows, while saving refills it from the windows and
 * then writes the file. Both run inside one wrapper that passes errors on to be shown in a message
 * box, except that loading stays quiet when the file is missing.
 */
#include "settings/mdlIniIo.h"

#include "platform/MsgBox.h"
#include "platform/VbError.h"
#include "settings/CellColors.h"
#include "settings/SettingsErrorText.h"
#include "settings/SettingsFile.h"
#include "settings/SettingsHost.h"
#include "settings/SettingsLocation.h"
#include "settings/SettingsRecord.h"
#include "settings/frmOption.h"
#include "widgets/ChimeiCtl_A.h"
#include "widgets/Form1.h"
#include "widgets/Q_Degit.h"

#include <QString>

namespace mdlIniIo {
namespace {

// Runs action; a failure of any kind becomes a VbError for the box.
template <class Action, class OnError>
void guarded(Action action, OnError onError)
{
    try {
        action();
    } catch (const VbError& e) {
        onError(e);
    } catch (const std::exception& e) {
        onError(VbError(vberr::Internal, QString::fromLocal8Bit(e.what())));
    }
}

void fillFromWindows(SettingsHost& host, SettingsRecord& record)
{
    Form1& display = host.display();
    for (int i : fareCellIndices()) {
        const Q_Degit& cell = *display.Degit[i];
        // The braces fill the cell record by position: shift, zero mode, zero fill.
        record.cell(i) = {cell.Shift(), cell.ZeroMode(), cell.FillZero()};
    }
    host.options().GetOptionInfo(record);
    host.GetCtrlDataInfo(record.ctrlInfo);
    display.GetFormInfo(record.formPos);
}

void pushIntoWindows(SettingsHost& host, const SettingsRecord& record)
{
    Form1& display = host.display();
    const DegitInfo& digits = record.degitInfo;
    const CellColors colors{digits.lDegitBackColor, digits.lDegitBaseColor, digits.lDegitLitColor};
    for (int i : fareCellIndices()) {
        Q_Degit& cell = *display.Degit[i];
        const CellRecord& stored = record.cell(i);
        cell.setZeroMode(stored.nZeroMode);
        cell.setShift(stored.nShift);
        cell.setFillZero(stored.nFillZero);
        setCellColors(cell, colors);
        cell.setValue(QStringLiteral(" "));  // only the unlit segments show
    }
    for (Q_Degit* clock : display.TimeDegit)
        setCellColors(*clock, colors);
    display.ChimeiCtl->setBackColor(record.chimeiInfo.lChimeiBackColor);
    display.ChimeiCtl->setForeColor(record.chimeiInfo.lChimeiForeColor);

    frmOption& options = host.options();
    options.SetOptionInfo(record);
    host.SetCtrlDataInfo(record.ctrlInfo);
    display.SetFormInfo(record.formPos);
    // SetProp reads the dialog's controls, so it must follow SetOptionInfo, or it would put the
    // old options on the display.
    options.SetProp();
}

bool isMissingFile(const VbError& e)
{
    // LoadIni returns without a message on either number, and a first start without a settings
    // file keeps the start values.
    return e.number() == vberr::FileNotFound || e.number() == vberr::BadFileNameOrNumber;
}

}  // namespace

void LoadIni(SettingsHost& host)
{
    guarded(
        [&] {
            // Read whole before anything is applied: a damaged file applies
            // nothing at all.
            host.record() = ini::loadSettingsFile(ini::settingsFilePath());
            pushIntoWindows(host, host.record());
        },
        [](const VbError& e) {
            if (isMissingFile(e))
                return;
            MsgBox(settingsErrorText(e) + QStringLiteral("\r\nモジュール:mdlIniIo.LoadIni()"), msgbox::OKOnly);
        });
}

void SaveIni(SettingsHost& host)
{
    guarded(
        [&] {
            // The host's record is refilled before the write, so it holds the new values even when
            // writing the file fails.
            fillFromWindows(host, host.record());
            ini::saveSettingsFile(ini::settingsFilePath(), host.record());
        },
        [](const VbError& e) { MsgBox(settingsErrorText(e), msgbox::OKOnly); });
}

}  // namespace mdlIniIo
