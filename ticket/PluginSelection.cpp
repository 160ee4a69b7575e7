#include "ticket/PluginSelection.h"

#include "platform/Cp932.h"
#include "ticket/CapabilityLines.h"
#include "ticket/TicketPluginCalls.h"
#include "ticket/TicketPreviewBox.h"

#include <QComboBox>
#include <QListWidget>

namespace ticket {

int32_t selectPlugin(const QString& path, const PluginPage& page, TicketPreviewBox* preview)
{
    if (path.isEmpty())
        return 0;
    const QByteArray bytes = cp932::encode(path);
    PluginInfo info{};
    if (ticketPluginCalls().readPluginInfo(bytes, info) == 0)
        return 0;
    ticketPluginCalls().showPluginNotes(bytes, &page.notes);
    page.capabilities.clear();
    page.capabilities.addItems(capabilityLines(info));
    if (preview) {
        preview->setPreviewSize(info.previewWidth, info.previewHeight);
        if (info.companyCount >= 1)
            ticketPluginCalls().fillCompanyList(bytes, &preview->companyList());
    }
    return 1;
}

}  // namespace ticket
