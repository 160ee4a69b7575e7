// The ticket plug-in host: .4sp files read by the plug-in library (once,
// then kept until the file changes) and drawn with it. A path that names no
// valid plug-in is answered as "not a plug-in" by every function.
#include "companion/CompanionLibrary.h"
#include "companion/plugin/PluginFile.h"
#include "companion/plugin/TicketRenderer.h"
#include "platform/Cp932.h"

#include <QComboBox>
#include <QPainter>
#include <QVariant>
#include <QWidget>

namespace {

std::shared_ptr<const ticket::TicketPlugin> pluginAt(const QByteArray& path)
{
    return ticket::pluginCache().get(cp932::decode(path))->plugin;
}

int32_t flag(bool yes) { return yes ? 1 : 0; }

// Sets a text box's whole text, whichever kind of text box it is (one line
// or many), as the window text of a text box is set.
bool setBoxText(QWidget* box, const QString& text)
{
    for (const char* property : {"plainText", "text"}) {
        if (box->metaObject()->indexOfProperty(property) >= 0)
            return box->setProperty(property, text);
    }
    return false;
}

}  // namespace

int32_t describePlugin(const QByteArray& path, PluginInfo& info)
{
    const auto plugin = pluginAt(path);
    if (!plugin)
        return 0;
    const auto& barcodes = plugin->barcodes;
    info = PluginInfo{};
    info.previewWidth = plugin->size.width();
    info.previewHeight = plugin->size.height();
    info.printsDate = flag(plugin->prints.date);
    info.printsTime = flag(plugin->prints.time);
    info.printsRoute = flag(plugin->prints.route);
    info.printsStopName = flag(plugin->prints.stopName);
    info.hasBarcodes = flag(barcodes.has_value());
    if (barcodes) {
        info.barcodeCount = barcodes->count;
        info.routeMax = barcodes->routeMax;
        info.barcodeMode = static_cast<int32_t>(barcodes->mode);
        info.stopFrom = barcodes->stopFrom;
        info.stopTo = barcodes->stopTo;
    }
    info.companyCount = static_cast<int32_t>(plugin->companies.size());
    return 1;
}

int32_t writePluginNotes(const QByteArray& path, HWND textBox)
{
    const auto plugin = pluginAt(path);
    if (!plugin || !textBox)
        return 0;
    return setBoxText(textBox, plugin->notes) ? 1 : 0;
}

int32_t appendPluginCompanies(const QByteArray& path, HWND comboBox)
{
    const auto plugin = pluginAt(path);
    auto* list = qobject_cast<QComboBox*>(comboBox);
    if (!plugin || !list)
        return 0;
    // Appending chooses nothing: a list with no name chosen keeps none (Qt
    // would choose the first name added to an empty list).
    const int chosen = list->currentIndex();
    list->addItems(plugin->companies);
    list->setCurrentIndex(chosen);
    return 1;
}

int32_t drawPluginTicket(const QByteArray& path, HDC dc, QByteArray& stopName, QByteArray& date, const QByteArray& time,
                         int32_t routeNo, int16_t ticketNo, int16_t stopNo, int16_t corp)
{
    const auto plugin = pluginAt(path);
    if (!plugin || !dc || !dc->isActive())
        return 0;
    // The stop name and the date come by reference and are left as they are.
    const ticket::TicketValues values{
        cp932::decode(stopName), cp932::decode(date), cp932::decode(time), routeNo, ticketNo, stopNo, corp};
    ticket::drawTicket(*dc, *plugin, values);
    return 1;
}
