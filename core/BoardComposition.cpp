/*
 * Composes one stop's picture from the fare table, the options dialog's choices and the panel's
 * late-night switch. DispData writes fares, lays the information digits over them, previews the
 * ticket and then sets the name. Clearing blanks the display, and restoring ends in DispData for
 * the current stop. The state lives in DataIo and the windows, so a restore redraws from what they
 * hold at that moment.
 */
#include "core/BoardComposition.h"

#include "core/BoardApp.h"
#include "core/DataIo.h"
#include "core/PanelVerbs.h"
#include "core/TicketPreviewStep.h"
#include "platform/Timing.h"
#include "settings/frmOption.h"
#include "sound/mdlQ_Tape.h"
#include "widgets/ChimeiCtl_A.h"
#include "widgets/Form1.h"
#include "widgets/Q_Degit.h"

#include <QCheckBox>
#include <QComboBox>
#include <QTimer>

namespace board {
namespace {

bool isChecked(const QCheckBox* box) { return box->checkState() == Qt::Checked; }

// The 1-based item a drop-down list has selected (0 when none).
int selectedNumber(const QComboBox* list) { return list->currentIndex() + 1; }

void writeCell(int cell, const QVariant& value)
{
    if (isFareCell(cell))
        form1().Degit[cell]->setValue(value);
}

void writeFares(const StopRecord& stop, int16_t startSection)
{
    // Read once, so that the whole row uses one rate.
    const bool lateNight = panel().lateNightFares();
    // Cells below startSection are not touched: with 3, cells 1 and 2 keep their earlier values.
    for (int k = startSection; k <= kFareCells; ++k)
        form1().Degit[k]->setValue(fareCellValue(stop.nColumn[k], lateNight));
}

// The information digits overwrite fares; when two name the same cell the
// later one here wins.
void writeInformationDigits(const StopRecord& stop, int16_t s)
{
    frmOption& option = board::option();
    if (isChecked(option.Check3[frmOption::kStopOrderDigit])) {
        // Counted from zero, stop 1 shows as 0.
        const short order = isChecked(option.Check3[frmOption::kCountFromZero]) ? s - 1 : s;
        writeCell(selectedNumber(option.Combo4[frmOption::kStopOrderDigit]), QVariant::fromValue(order));
    }
    if (isChecked(option.Check3[frmOption::kTicketNoDigit]))
        writeCell(selectedNumber(option.Combo4[frmOption::kTicketNoDigit]), QVariant::fromValue<short>(stop.nTicketNo));
    if (isChecked(option.Check3[frmOption::kRouteNoDigit]))
        writeCell(selectedNumber(option.Combo4[frmOption::kRouteNoDigit]), dataIo().strRouteText);
    if (isChecked(option.Check3[frmOption::kDataColumnDigit])) {
        const int column = selectedNumber(option.Combo4[frmOption::kDataColumnChoice]);
        // With no column chosen the number is 0, and no cell is written.
        if (column >= 1 && column <= fare::kColumns)
            writeCell(selectedNumber(option.Combo4[frmOption::kDataColumnDigit]),
                      QVariant::fromValue<short>(stop.nColumn[column]));
    }
}

void clearDisplay()
{
    Form1& form = form1();
    form.ChimeiCtl->SetChimei(QString());
    for (Q_Degit* cell : form.fareCells())
        cell->ResetDegit(false);
    form.Timer1->stop();
    form.TimeDegit[Form1::kHours]->setValue(QString());
    form.TimeDegit[Form1::kMinutes]->setValue(QString());
    panel().setRouteControlsEnabled(false);
    panel().setTapeEnabled(false);
}

void restoreDisplay()
{
    panel().setRouteControlsEnabled(true);
    Form1& form = form1();
    // isVisibleTo asks whether the cell would show along with the form, so the timer also restarts
    // while the form itself is hidden.
    if (form.TimeDegit[Form1::kHours]->isVisibleTo(&form))
        form.Timer1->start();
    // Usable again when speech is ready, but not over a tape that failed to load.
    panel().setTapeEnabled(mdlQ_Tape::TapeGroupUsable());
    // Last, because this call may not return until a later name ends the scroll.
    DispData(static_cast<int16_t>(dataIo().nCurIndex + 1));
}

}  // namespace

QVariant fareCellValue(int16_t v, bool lateNight)
{
    if (!lateNight || v == -1)
        return QVariant::fromValue<short>(v);
    // The product is taken in int and cannot wrap: 16383 gives 32766 and stays a short, while
    // 16384 gives 32768 and goes out as an int.
    const int doubled = 2 * v;
    if (doubled >= INT16_MIN && doubled <= INT16_MAX)
        return QVariant::fromValue(static_cast<short>(doubled));
    return QVariant::fromValue(doubled);
}

void DispData(int16_t s)
{
    DataIo& data = dataIo();
    const StopRecord& stop = data.FareStore[s];
    writeFares(stop, data.nStartSection);
    writeInformationDigits(stop, s);
    previewTicket(s);
    platform::DoEvents();
    // A copy: the strip may run nested handlers that replace the table.
    QString name = stop.strStopName;
    form1().ChimeiCtl->SetChimei(name);
}

void DisplayClear(bool cleared)
{
    if (cleared)
        clearDisplay();
    else
        restoreDisplay();
}

}  // namespace board
