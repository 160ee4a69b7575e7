/*
 * Collects the ticket's date, time, route number and stop from the options and the fare table and
 * hands them to the preview drawing. keepRouteDate stores its date in the preview box and
 * previewTicket reads it back there, so it must run before a preview that relies on the kept date.
 */
#include "core/TicketPreviewStep.h"

#include "core/BoardApp.h"
#include "core/DataIo.h"
#include "core/PanelVerbs.h"
#include "core/RouteSet.h"
#include "platform/Timing.h"
#include "settings/frmOption.h"
#include "ticket/TicketDates.h"
#include "ticket/TicketPreview.h"
#include "ticket/TicketPreviewBox.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>

namespace board {

namespace {

ticketdate::Choice dateChoice(const frmOption& option)
{
    if (option.Option4[frmOption::kDateEachPrint]->isChecked())
        return ticketdate::Choice::EachPrint;
    if (option.Option4[frmOption::kDateRouteSet]->isChecked())
        return ticketdate::Choice::KeptFromRouteSet;
    // Also the result when none of the buttons is checked.
    return ticketdate::Choice::Fixed;
}

}  // namespace

void keepRouteDate()
{
    const frmOption& option = board::option();
    panel().ticketPreview().setRouteDate(
        ticketdate::routeSetDate(dateChoice(option), platform::today(), option.Label10->text()));
}

void previewTicket(int16_t s)
{
    const frmOption& option = board::option();
    TicketPreviewBox& box = panel().ticketPreview();
    // A reference, so that the name assigned at the end lands in the fare table itself.
    StopRecord& stop = dataIo().FareStore[s];
    const ticket::PreviewValues values{
        option.txtSeiriPlgDir->text(),
        stop.strStopName,
        ticketdate::drawingDate(dateChoice(option), platform::today(), box.routeDate(), option.Label10->text()),
        ticketdate::timeText(platform::timeOfDay()),
        routeset::routeNumber(dataIo().strRouteText).toInt(),
        stop.nTicketNo,
        s,
    };
    const bool enabled = option.chkUseSeiriPrev->checkState() == Qt::Checked;
    const ticket::PreviewOutcome outcome = ticket::drawPreview(box, enabled, values);
    // Without a plug-in call there is no returned name, and the table keeps its own.
    if (outcome.called)
        stop.strStopName = outcome.stopName;
}

}  // namespace board
