/*
 * Draws one ticket into the preview box's own picture and hands back the texts as the plug-in left
 * them. Text goes out as code page 932 bytes and is decoded again on return.
 */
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
    const TicketTexts given{cp932::encode(values.stopName), cp932::encode(values.date)};
    const int company = box.companyList().currentIndex();
    TicketTexts back;
    {
        // The painter lives only in this block, so painting has ended before refreshPreview shows
        // the picture.
        QPainter painter(&box.previewPicture());
        back =
            ticketPluginCalls().drawTicket(cp932::encode(values.pluginPath), painter, given, cp932::encode(values.time),
                                           values.routeNo, values.ticketNo, values.stopNo, company);
    }
    box.refreshPreview();
    return {true, cp932::decode(back.stopName), cp932::decode(back.date)};
}

}  // namespace ticket
