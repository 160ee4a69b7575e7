/*
 * Asks the plug-in calls about the file first and touches the dialog only once they have described
 * it. The same code page 932 bytes of the path then fetch the notes and, for a preview box, the
 * company names.
 */
#include "ticket/PluginSelection.h"

#include "platform/Cp932.h"
#include "ticket/CapabilityLines.h"
#include "ticket/TicketPluginCalls.h"
#include "ticket/TicketPreviewBox.h"

#include <QComboBox>
#include <QListWidget>
#include <QPlainTextEdit>

namespace ticket {

bool selectPlugin(const QString& path, const PluginPage& page, TicketPreviewBox* preview)
{
    if (path.isEmpty())
        return false;
    const QByteArray bytes = cp932::encode(path);
    const std::optional<PluginInfo> info = ticketPluginCalls().readPluginInfo(bytes);
    if (!info)
        return false;
    if (const auto notes = ticketPluginCalls().readPluginNotes(bytes))
        page.notes.setPlainText(*notes);
    page.capabilities.clear();
    page.capabilities.addItems(capabilityLines(*info));
    if (preview) {
        preview->setPreviewSize(info->previewWidth, info->previewHeight);
        if (info->companyCount >= 1) {
            if (const auto names = ticketPluginCalls().readCompanies(bytes))
                appendCompanies(preview->companyList(), *names);
        }
    }
    return true;
}

// The index is -1 while nothing is chosen, and setting -1 again afterwards undoes the choice Qt
// makes by itself.
void appendCompanies(QComboBox& list, const QStringList& names)
{
    const int chosen = list.currentIndex();
    list.addItems(names);
    list.setCurrentIndex(chosen);
}

}  // namespace ticket
