#include "core/TicketPreviewStep.h"

#include "core/BoardApp.h"
#include "core/FareTable.h"
#include "core/PanelVerbs.h"
#include "core/RouteSet.h"
#include "platform/Timing.h"
#include "settings/OptionsDialog.h"
#include "ticket/TicketDates.h"
#include "ticket/TicketPreview.h"
#include "ticket/TicketPreviewBox.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>

namespace board {

namespace {

ticketdate::Choice dateChoice(const OptionsDialog& option)
{
    if (option.ticketDateChoices[OptionsDialog::kDateEachPrint]->isChecked())
        return ticketdate::Choice::EachPrint;
    if (option.ticketDateChoices[OptionsDialog::kDateRouteSet]->isChecked())
        return ticketdate::Choice::KeptFromRouteSet;
    return ticketdate::Choice::Fixed;
}

}  // namespace

void keepRouteDate()
{
    const OptionsDialog& option = board::optionsDialog();
    panel().ticketPreview().setRouteDate(
        ticketdate::routeSetDate(dateChoice(option), platform::today(), option.fixedDateLabel->text()));
}

std::optional<QString> previewTicket(int s)
{
    const OptionsDialog& option = board::optionsDialog();
    TicketPreviewBox& box = panel().ticketPreview();
    const StopRecord& stop = fareTable().stops[s - 1];
    const ticket::PreviewValues values{
        option.pluginPathEdit->text(),
        stop.name,
        ticketdate::drawingDate(dateChoice(option), platform::today(), box.routeDate(), option.fixedDateLabel->text()),
        ticketdate::timeText(platform::timeOfDay()),
        routeset::routeNumber(boardPosition().routeText).toInt(),
        stop.ticketNo,
        static_cast<int16_t>(s),
    };
    const bool enabled = option.ticketPreviewSwitch->checkState() == Qt::Checked;
    const ticket::PreviewOutcome outcome = ticket::drawPreview(box, enabled, values);
    if (!outcome.called)
        return std::nullopt;
    return outcome.stopName;
}

}  // namespace board
