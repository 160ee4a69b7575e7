/*
 * Supplies the ticket preview with its date and values. The route set stores a date in the preview
 * box, and drawing a stop reads that date back along with the options, the stop's record and the
 * clock. Both steps translate the date option through the same helper, so keeping and drawing
 * follow one rule.
 */
#include "core/TicketPreviewStep.h"

#include "core/BoardApp.h"
#include "core/FareTable.h"
#include "core/PanelVerbs.h"
#include "core/RouteSet.h"
#include "platform/Timing.h"
#include "settings/Options.h"
#include "ticket/TicketDates.h"
#include "ticket/TicketPreview.h"
#include "ticket/TicketPreviewBox.h"

namespace board {

namespace {

ticketdate::Choice dateChoice(const Options& option)
{
    if (option.ticketDate == TicketDate::EachPrint)
        return ticketdate::Choice::EachPrint;
    if (option.ticketDate == TicketDate::RouteSet)
        return ticketdate::Choice::KeptFromRouteSet;
    // Any value other than the two tested above counts as a fixed date.
    return ticketdate::Choice::Fixed;
}

}  // namespace

void keepRouteDate()
{
    const Options& option = board::options();
    panel().ticketPreview().setRouteDate(
        ticketdate::routeSetDate(dateChoice(option), platform::today(), option.fixedDate));
}

std::optional<QString> previewTicket(int s)
{
    const Options& option = board::options();
    TicketPreviewBox& box = panel().ticketPreview();
    // Stops count from 1, so stop 1 is stops[0]; s must be a stop of the table.
    const StopRecord& stop = fareTable().stops[s - 1];
    const ticket::PreviewValues values{
        option.pluginFile,
        stop.name,
        ticketdate::drawingDate(dateChoice(option), platform::today(), box.routeDate(), option.fixedDate),
        ticketdate::timeText(platform::timeOfDay()),
        routeset::routeNumber(boardPosition().routeText).toInt(),
        stop.ticketNo,
        static_cast<int16_t>(s),
    };
    const bool enabled = option.ticketPreviewUsed == Qt::Checked;
    const ticket::PreviewOutcome outcome = ticket::drawPreview(box, enabled, values);
    // nullopt lets the caller tell "no plug-in call" from a name handed back empty.
    if (!outcome.called)
        return std::nullopt;
    return outcome.stopName;
}

}  // namespace board
