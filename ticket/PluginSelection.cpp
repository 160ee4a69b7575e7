/*
 * Queries a plug-in by its path in code page 932 and, once it is accepted, fills the options page
 * and, if present, the preview box from the same PlgInfo.
 */
#include "ticket/PluginSelection.h"

#include "platform/Cp932.h"
#include "ticket/CapabilityLines.h"
#include "ticket/TicketPreviewBox.h"
#include "ticket/mdlSeiriken.h"

#include <QComboBox>
#include <QListWidget>

namespace ticket {

int32_t selectPlugin(const QString& path, const PluginPage& page, TicketPreviewBox* preview)
{
    if (path.isEmpty())
        return 0;
    const QByteArray bytes = cp932::encode(path);
    PlgInfo info{};
    // This test comes before any control is touched, so a refused path leaves the old contents
    // standing.
    if (seirikenCalls().GetPlgInfo(bytes, info) == 0)
        return 0;
    seirikenCalls().SetPlgComment(bytes, &page.notes);
    page.capabilities.clear();
    page.capabilities.addItems(capabilityLines(info));
    if (preview) {
        preview->setPreviewSize(info.lPrevWidth, info.lPrevHeight);
        if (info.lCorpCount >= 1)
            seirikenCalls().SetCorpAddList(bytes, &preview->companyList());
    }
    return 1;
}

}  // namespace ticket
