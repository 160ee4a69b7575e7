/*
 * Forwards each ticket plug-in call to the companion library, unless another table has been
 * installed. The choice is made anew at each ticketPluginCalls(), so a replacement takes effect
 * from the next call.
 */
#include "ticket/TicketPluginCalls.h"

namespace {
// Not owned: whoever installs a table must keep it alive until it is replaced or reset.
TicketPluginCalls* installed = nullptr;
}  // namespace

std::optional<PluginInfo> TicketPluginCalls::readPluginInfo(const QByteArray& path) { return describePlugin(path); }

std::optional<QString> TicketPluginCalls::readPluginNotes(const QByteArray& path) { return pluginNotes(path); }

std::optional<QStringList> TicketPluginCalls::readCompanies(const QByteArray& path) { return pluginCompanies(path); }

TicketTexts TicketPluginCalls::drawTicket(const QByteArray& path, QPainter& painter, const TicketTexts& texts,
                                          const QByteArray& time, int32_t routeNo, int ticketNo, int stopNo,
                                          int company)
{
    // The library's plug-ins leave the texts as they are.
    drawPluginTicket(path, painter, texts.stopName, texts.date, time, routeNo, ticketNo, stopNo, company);
    return texts;
}

TicketPluginCalls& ticketPluginCalls()
{
    // Built at the first call.
    static TicketPluginCalls library;
    return installed ? *installed : library;
}

void setTicketPluginCalls(TicketPluginCalls* calls) { installed = calls; }
