#include "ticket/TicketPreview.h"

#include "platform/Cp932.h"
#include "ticket/TicketPluginCalls.h"
#include "ticket/TicketPreviewBox.h"

#include <QComboBox>
#include <QPainter>

namespace ticket {

PreviewOutcome drawPreview(TicketPreviewBox& box, bool enabled, const PreviewValues& values)
{
    box.clearPreview();
    if (!enabled)
        return {};
    QByteArray stopName = cp932::encode(values.stopName);
    QByteArray date = cp932::encode(values.date);
    const auto company = static_cast<int16_t>(box.companyList().currentIndex());
    {
        QPainter dc(&box.previewPicture());
        ticketPluginCalls().drawTicket(cp932::encode(values.pluginPath), &dc, stopName, date,
                                       cp932::encode(values.time), values.routeNo, values.ticketNo, values.stopNo,
                                       company);
    }
    box.refreshPreview();
    return {true, cp932::decode(stopName), cp932::decode(date)};
}

}  // namespace ticket
