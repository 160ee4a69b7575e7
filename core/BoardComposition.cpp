#include "core/BoardComposition.h"

#include "core/BoardApp.h"
#include "core/FareTable.h"
#include "core/PanelVerbs.h"
#include "core/TicketPreviewStep.h"
#include "platform/Timing.h"
#include "settings/OptionsDialog.h"
#include "sound/Tape.h"
#include "widgets/DisplayWindow.h"
#include "widgets/FareCell.h"
#include "widgets/StopNameStrip.h"

#include <QCheckBox>
#include <QComboBox>
#include <QTimer>

namespace board {
namespace {

bool isChecked(const QCheckBox* box) { return box->checkState() == Qt::Checked; }

// The 1-based item a drop-down list has selected (0 when none).
int selectedNumber(const QComboBox* list) { return list->currentIndex() + 1; }

// number: 1 for the first fare cell; any number outside writes nothing.
void writeCell(int number, const QVariant& value)
{
    if (number >= 1 && number <= kFareCells)
        displayWindow().fareCells[number - 1]->setValue(value);
}

void writeFares(const StopRecord& stop, int startSection)
{
    const bool lateNight = panel().lateNightFares();
    for (int k = startSection; k <= kFareCells; ++k)
        displayWindow().fareCells[k - 1]->setValue(fareCellValue(stop.columns[k - 1], lateNight));
}

// The information digits overwrite fares; when two name the same cell the
// later one here wins.
void writeInformationDigits(const StopRecord& stop, int s)
{
    OptionsDialog& option = board::optionsDialog();
    if (isChecked(option.infoDigitSwitches[OptionsDialog::kStopOrderDigit])) {
        const short order = isChecked(option.infoDigitSwitches[OptionsDialog::kCountFromZero]) ? s - 1 : s;
        writeCell(selectedNumber(option.infoDigitLists[OptionsDialog::kStopOrderDigit]), QVariant::fromValue(order));
    }
    if (isChecked(option.infoDigitSwitches[OptionsDialog::kTicketNoDigit]))
        writeCell(selectedNumber(option.infoDigitLists[OptionsDialog::kTicketNoDigit]),
                  QVariant::fromValue<short>(stop.ticketNo));
    if (isChecked(option.infoDigitSwitches[OptionsDialog::kRouteNoDigit]))
        writeCell(selectedNumber(option.infoDigitLists[OptionsDialog::kRouteNoDigit]), boardPosition().routeText);
    if (isChecked(option.infoDigitSwitches[OptionsDialog::kDataColumnDigit])) {
        const int column = selectedNumber(option.infoDigitLists[OptionsDialog::kDataColumnChoice]);
        if (column >= 1 && column <= fare::kColumns)
            writeCell(selectedNumber(option.infoDigitLists[OptionsDialog::kDataColumnDigit]),
                      QVariant::fromValue<short>(stop.columns[column - 1]));
    }
}

}  // namespace

void clearDisplay()
{
    DisplayWindow& form = displayWindow();
    form.stopNameStrip->showName(QString());
    for (FareCell* cell : form.fareCells)
        cell->blank();
    form.clockTimer->stop();
    form.clockCells[DisplayWindow::kHours]->setValue(QString());
    form.clockCells[DisplayWindow::kMinutes]->setValue(QString());
    panel().setRouteControlsEnabled(false);
    panel().setTapeEnabled(false);
}

void restoreDisplay()
{
    panel().setRouteControlsEnabled(true);
    DisplayWindow& form = displayWindow();
    if (form.clockCells[DisplayWindow::kHours]->isVisibleTo(&form))
        form.clockTimer->start();
    // Usable again when speech is ready, but not over a tape that failed to load.
    panel().setTapeEnabled(tape::groupUsable());
    showStop(boardPosition().currentStop());
}

QVariant fareCellValue(int16_t v, bool lateNight)
{
    if (!lateNight || v == kFareNeverDoubled)
        return QVariant::fromValue<short>(v);
    const int doubled = 2 * v;
    if (doubled >= INT16_MIN && doubled <= INT16_MAX)
        return QVariant::fromValue(static_cast<short>(doubled));
    return QVariant::fromValue(doubled);
}

void showStop(int s)
{
    const StopRecord& stop = fareTable().stops[s - 1];
    writeFares(stop, boardPosition().startSection);
    writeInformationDigits(stop, s);
    if (const std::optional<QString> drawnName = previewTicket(s))
        fareTable().stops[s - 1].name = *drawnName;
    platform::runPendingEvents();
    // A copy: the strip may run nested handlers that replace the table.
    QString name = stop.name;
    displayWindow().stopNameStrip->showName(name);
}

}  // namespace board
