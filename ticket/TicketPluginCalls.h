#pragma once
// The ticket plug-in functions of the companion library, as the options
// dialog and the ticket preview call them. They go through one replaceable
// table so that tests can see every call and answer it; the one in use
// calls the companion library.
#include "companion/CompanionLibrary.h"

class TicketPluginCalls {
public:
    virtual ~TicketPluginCalls() = default;
    virtual int32_t readPluginInfo(const QByteArray& path, PluginInfo& info);
    virtual int32_t showPluginNotes(const QByteArray& path, HWND textBox);
    virtual int32_t fillCompanyList(const QByteArray& path, HWND comboBox);
    virtual int32_t drawTicket(const QByteArray& path, HDC dc, QByteArray& stopName, QByteArray& date,
                               const QByteArray& time, int32_t routeNo, int16_t ticketNo, int16_t stopNo, int16_t corp);
};

// The calls in use; nullptr puts the companion library's back.
TicketPluginCalls& ticketPluginCalls();
void setTicketPluginCalls(TicketPluginCalls* calls);
