#pragma once
// The ticket plug-in calls, recorded: every call is kept with its
// arguments and answered by the companion library, unless the test scripts
// the plug-in's description.
#include "ticket/TicketPluginCalls.h"

#include <functional>
#include <optional>
#include <vector>

class RecordingTicketPlugin : public TicketPluginCalls {
public:
    RecordingTicketPlugin() { setTicketPluginCalls(this); }
    ~RecordingTicketPlugin() override { setTicketPluginCalls(nullptr); }

    struct Draw {
        QByteArray path;
        QByteArray stopName;
        QByteArray date;
        QByteArray time;
        int32_t routeNo = 0;
        int ticketNo = 0;
        int stopNo = 0;
        int company = 0;
    };

    // When set, readPluginInfo answers this record (and readPluginNotes and
    // readCompanies answer nothing).
    std::optional<PluginInfo> scriptedInfo;
    // Called on the stop name and date of every drawing, as a plug-in may
    // hand them back changed.
    std::function<void(QByteArray& stopName, QByteArray& date)> onDraw;

    std::vector<QByteArray> infoPaths;
    std::vector<QByteArray> commentPaths;
    std::vector<QByteArray> companyPaths;
    std::vector<Draw> draws;

    std::optional<PluginInfo> readPluginInfo(const QByteArray& path) override
    {
        infoPaths.push_back(path);
        return scriptedInfo ? scriptedInfo : TicketPluginCalls::readPluginInfo(path);
    }
    std::optional<QString> readPluginNotes(const QByteArray& path) override
    {
        commentPaths.push_back(path);
        return scriptedInfo ? std::nullopt : TicketPluginCalls::readPluginNotes(path);
    }
    std::optional<QStringList> readCompanies(const QByteArray& path) override
    {
        companyPaths.push_back(path);
        return scriptedInfo ? std::nullopt : TicketPluginCalls::readCompanies(path);
    }
    TicketTexts drawTicket(const QByteArray& path, QPainter& painter, const TicketTexts& texts, const QByteArray& time,
                           int32_t routeNo, int ticketNo, int stopNo, int company) override
    {
        draws.push_back({path, texts.stopName, texts.date, time, routeNo, ticketNo, stopNo, company});
        TicketTexts back =
            TicketPluginCalls::drawTicket(path, painter, texts, time, routeNo, ticketNo, stopNo, company);
        if (onDraw)
            onDraw(back.stopName, back.date);
        return back;
    }
};
