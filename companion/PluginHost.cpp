// The ticket plug-in host: .4sp files read by the plug-in library (once,
// then kept until the file changes) and drawn with it. A path that names no
// valid plug-in is answered as "not a plug-in" by every function.
#include "companion/CompanionLibrary.h"
#include "companion/plugin/PluginFile.h"
#include "companion/plugin/TicketRenderer.h"
#include "platform/Cp932.h"

#include <QPainter>

namespace {

std::shared_ptr<const ticket::TicketPlugin> pluginAt(const QByteArray& path)
{
    return ticket::pluginCache().get(cp932::decode(path))->plugin;
}

}  // namespace

std::optional<PluginInfo> describePlugin(const QByteArray& path)
{
    const auto plugin = pluginAt(path);
    if (!plugin)
        return std::nullopt;
    return PluginInfo{plugin->size.width(), plugin->size.height(), plugin->prints, plugin->barcodes,
                      int(plugin->companies.size())};
}

std::optional<QString> pluginNotes(const QByteArray& path)
{
    const auto plugin = pluginAt(path);
    return plugin ? std::optional(plugin->notes) : std::nullopt;
}

std::optional<QStringList> pluginCompanies(const QByteArray& path)
{
    const auto plugin = pluginAt(path);
    return plugin ? std::optional(plugin->companies) : std::nullopt;
}

bool drawPluginTicket(const QByteArray& path, QPainter& painter, const QByteArray& stopName, const QByteArray& date,
                      const QByteArray& time, int32_t routeNo, int ticketNo, int stopNo, int company)
{
    const auto plugin = pluginAt(path);
    if (!plugin || !painter.isActive())
        return false;
    const ticket::TicketValues values{
        cp932::decode(stopName), cp932::decode(date), cp932::decode(time), routeNo, ticketNo, stopNo, company};
    ticket::drawTicket(painter, *plugin, values);
    return true;
}
