#pragma once
// The ticket plug-in functions of the companion library, as the options
// dialog and the ticket preview call them. They go through one replaceable
// table so that tests can see every call and answer it; the one in use
// calls the companion library.
#include "companion/CompanionLibrary.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <optional>

class QPainter;

// The stop name and date handed to the plug-in for a drawing, which it may
// hand back changed.
struct TicketTexts {
    QByteArray stopName;
    QByteArray date;
};

class TicketPluginCalls {
public:
    virtual ~TicketPluginCalls() = default;
    virtual std::optional<PluginInfo> readPluginInfo(const QByteArray& path);
    virtual std::optional<QString> readPluginNotes(const QByteArray& path);
    virtual std::optional<QStringList> readCompanies(const QByteArray& path);
    // Draws the ticket and returns the texts as the plug-in leaves them.
    virtual TicketTexts drawTicket(const QByteArray& path, QPainter& painter, const TicketTexts& texts,
                                   const QByteArray& time, int32_t routeNo, int ticketNo, int stopNo, int company);
};

// The calls in use; nullptr puts the companion library's back.
TicketPluginCalls& ticketPluginCalls();
void setTicketPluginCalls(TicketPluginCalls* calls);
