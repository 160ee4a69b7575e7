/*
 * Composes what the display window shows for a stop: fares first, information digits over them,
 * then the ticket preview, and the name strip last. clearDisplay blanks the window and disables
 * the panel's route and tape controls; restoreDisplay undoes that by showing the current stop
 * again. Window, options, fare table and position are all reached through board::, so a BoardApp
 * must be alive.
 */
#include "core/BoardComposition.h"

#include "core/BoardApp.h"
#include "core/FareTable.h"
#include "core/PanelVerbs.h"
#include "core/TicketPreviewStep.h"
#include "platform/Timing.h"
#include "settings/Options.h"
#include "sound/Tape.h"
#include "widgets/DisplayWindow.h"
#include "widgets/FareCell.h"
#include "widgets/StopNameStrip.h"

#include <QTimer>

namespace board {
namespace {

// A partially checked state counts as off.
bool isChecked(Qt::CheckState state) { return state == Qt::Checked; }

// number: 1 for the first fare cell; any number outside writes nothing.
void writeCell(int number, const QVariant& value)
{
    if (number >= 1 && number <= kFareCells)
        displayWindow().fareCells[number - 1]->setValue(value);
}

void writeFares(const StopRecord& stop, int startSection)
{
    // Cells before startSection are not touched: from 3 on, fareCells[2] is the first one written.
    // startSection must be at least 1, since k - 1 is the index.
    const bool lateNight = panel().lateNightFares();
    for (int k = startSection; k <= kFareCells; ++k)
        displayWindow().fareCells[k - 1]->setValue(fareCellValue(stop.columns[k - 1], lateNight));
}

// The information digits overwrite fares; when two name the same cell the
// later one here wins.
void writeInformationDigits(const StopRecord& stop, int s)
{
    const Options& option = board::options();
    if (isChecked(option.stopOrderShown)) {
        // The first stop shows 0 when counting from zero, otherwise 1.
        const short order = isChecked(option.stopOrderFromZero) ? s - 1 : s;
        writeCell(choiceNumber(option.stopOrderCell), QVariant::fromValue(order));
    }
    if (isChecked(option.ticketNoShown))
        writeCell(choiceNumber(option.ticketNoCell), QVariant::fromValue<short>(stop.ticketNo));
    if (isChecked(option.routeNoShown))
        writeCell(choiceNumber(option.routeNoCell), boardPosition().routeText);
    if (isChecked(option.columnShown)) {
        // writeCell checks only the cell number, so the column is checked here before it indexes
        // the stop's columns. The value is written as it stands, not doubled for late night.
        const int column = choiceNumber(option.column);
        if (column >= 1 && column <= fare::kColumns)
            writeCell(choiceNumber(option.columnCell), QVariant::fromValue<short>(stop.columns[column - 1]));
    }
}

StopShownWatcher& stopShownWatcher()
{
    static StopShownWatcher watcher;
    return watcher;
}

}  // namespace

void setStopShownWatcher(StopShownWatcher watcher) { stopShownWatcher() = std::move(watcher); }

void clearDisplay()
{
    DisplayWindow& form = displayWindow();
    form.stopNameStrip->showName(QString());
    for (FareCell* cell : form.fareCells)
        cell->blank();
    // restoreDisplay starts the timer again only when the clock cells are shown.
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
    // isVisibleTo answers for the cell's own setting, even while the whole window is hidden.
    if (form.clockCells[DisplayWindow::kHours]->isVisibleTo(&form))
        form.clockTimer->start();
    // Usable again when speech is ready, but not over a tape that failed to load.
    panel().setTapeEnabled(tape::groupUsable());
    // clearDisplay leaves the board's position alone, so the same stop comes back.
    showStop(boardPosition().currentStop());
}

QVariant fareCellValue(int16_t v, bool lateNight)
{
    if (!lateNight || v == kFareNeverDoubled)
        return QVariant::fromValue<short>(v);
    // The product is an int and cannot overflow: 210 gives 420 and goes out as a short, while
    // 20000 gives 40000, beyond 32767, and stays an int.
    const int doubled = 2 * v;
    if (doubled >= INT16_MIN && doubled <= INT16_MAX)
        return QVariant::fromValue(static_cast<short>(doubled));
    return QVariant::fromValue(doubled);
}

void showStop(int s)
{
    // s counts from 1 and must name a stop in the table, as nothing here checks it.
    const StopRecord& stop = fareTable().stops[s - 1];
    writeFares(stop, boardPosition().startSection);
    writeInformationDigits(stop, s);
    // When the preview returns a name, it replaces the one in the table and so stays for later
    // showings of this stop.
    if (const std::optional<QString> drawnName = previewTicket(s))
        fareTable().stops[s - 1].name = *drawnName;
    platform::runPendingEvents();
    // A copy: the strip may run nested handlers that replace the table.
    QString name = stop.name;
    // The watcher is called through a copy, so it may replace itself with setStopShownWatcher
    // while it runs.
    if (const StopShownWatcher watcher = stopShownWatcher())
        watcher(s);
    displayWindow().stopNameStrip->showName(name);
}

}  // namespace board
