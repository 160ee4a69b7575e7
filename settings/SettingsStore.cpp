#include "settings/SettingsStore.h"

#include "platform/MessageBox.h"
#include "platform/VbError.h"
#include "settings/ApplyOptions.h"
#include "settings/CellColors.h"
#include "settings/OptionsDialog.h"
#include "settings/OptionsRecord.h"
#include "settings/SettingsErrorText.h"
#include "settings/SettingsFile.h"
#include "settings/SettingsHost.h"
#include "settings/SettingsLocation.h"
#include "settings/SettingsRecord.h"
#include "widgets/DisplayWindow.h"
#include "widgets/FareCell.h"
#include "widgets/StopNameStrip.h"

#include <QString>
#include <utility>

namespace settings {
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
    DisplayWindow& display = host.displayWindow();
    for (size_t i = 0; i < display.fareCells.size(); ++i) {
        const FareCell& cell = *display.fareCells[i];
        record.cellInfo[i] = {cell.shift(), static_cast<int16_t>(cell.zeroMode()), cell.fillZero()};
    }
    record = withOptions(std::move(record), host.options());
    record.controlPanelInfo = host.storePanelState();
    record.displayPosition = display.storedPosition();
}

void pushIntoWindows(SettingsHost& host, const SettingsRecord& record)
{
    DisplayWindow& display = host.displayWindow();
    const FareCellInfo& digits = record.fareCellInfo;
    const CellColors colors{digits.backColor, digits.baseColor, digits.litColor};
    for (size_t i = 0; i < display.fareCells.size(); ++i) {
        FareCell& cell = *display.fareCells[i];
        const CellRecord& stored = record.cellInfo[i];
        cell.setZeroMode(static_cast<FareCell::ZeroMode>(stored.zeroMode));
        cell.setShift(stored.shift);
        cell.setFillZero(stored.fillZero);
        setCellColors(cell, colors);
        cell.setValue(QStringLiteral(" "));  // only the unlit segments show
    }
    for (FareCell* clock : display.clockCells)
        setCellColors(*clock, colors);
    display.stopNameStrip->setBackColor(record.stopNameStripInfo.backColor);
    display.stopNameStrip->setForeColor(record.stopNameStripInfo.foreColor);

    restoreOptions(host, record);
    host.restorePanelState(record.controlPanelInfo);
    display.restorePosition(record.displayPosition);
    applyOptions(host, host.options());
}

// One step of the restore: the options read so far are handed over, also
// when a refused value stops the step.
void restoreStep(SettingsHost& host, const SettingsRecord& record, void (*read)(const SettingsRecord&, Options&))
{
    Options options = host.options();
    try {
        read(record, options);
    } catch (const VbError&) {
        host.setOptions(options);
        throw;
    }
    host.setOptions(options);
}

bool isMissingFile(const VbError& e)
{
    return e.number() == vberr::FileNotFound || e.number() == vberr::BadFileNameOrNumber;
}

}  // namespace

void restoreOptions(SettingsHost& host, const SettingsRecord& record)
{
    restoreStep(host, record, readFoldersAndPanel);
    // The display window takes the picture the panel options now give.
    host.showBacklight(host.currentBacklight());
    restoreStep(host, record, readDigits);
    restoreStep(host, record, readStripSoundsAndTicket);
    // A stored plug-in the library no longer accepts is passed over. The
    // dialog lists the plug-in's capabilities: with no plug-in stored there
    // is nothing to list, and the dialog is made when first opened.
    if (!host.options().pluginFile.isEmpty())
        host.optionsDialog().offerPlugin(host.options().pluginFile);
}

void load(SettingsHost& host)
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
            showMessageBox(settingsErrorText(e) + QStringLiteral("\r\nモジュール:mdlIniIo.LoadIni()"),
                           msgbox::Buttons::Ok);
        });
}

void save(SettingsHost& host)
{
    guarded(
        [&] {
            fillFromWindows(host, host.record());
            ini::saveSettingsFile(ini::settingsFilePath(), host.record());
        },
        [](const VbError& e) { showMessageBox(settingsErrorText(e), msgbox::Buttons::Ok); });
}

}  // namespace settings
