#include "ticket/TicketPluginCalls.h"

namespace {
TicketPluginCalls* installed = nullptr;
}  // namespace

int32_t TicketPluginCalls::readPluginInfo(const QByteArray& path, PluginInfo& info)
{
    return describePlugin(path, info);
}

int32_t TicketPluginCalls::showPluginNotes(const QByteArray& path, HWND textBox)
{
    return writePluginNotes(path, textBox);
}

int32_t TicketPluginCalls::fillCompanyList(const QByteArray& path, HWND comboBox)
{
    return appendPluginCompanies(path, comboBox);
}

int32_t TicketPluginCalls::drawTicket(const QByteArray& path, HDC dc, QByteArray& stopName, QByteArray& date,
                                      const QByteArray& time, int32_t routeNo, int16_t ticketNo, int16_t stopNo,
                                      int16_t corp)
{
    return drawPluginTicket(path, dc, stopName, date, time, routeNo, ticketNo, stopNo, corp);
}

TicketPluginCalls& ticketPluginCalls()
{
    static TicketPluginCalls library;
    return installed ? *installed : library;
}

void setTicketPluginCalls(TicketPluginCalls* calls) { installed = calls; }
