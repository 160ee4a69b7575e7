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
        int16_t ticketNo = 0;
        int16_t stopNo = 0;
        int16_t corp = 0;
    };

    // When set, readPluginInfo answers 1 with this record (and
    // showPluginNotes and fillCompanyList do nothing).
    std::optional<PluginInfo> scriptedInfo;
    // Called on the stop name and date of every drawing, as a plug-in may
    // change what it takes by reference.
    std::function<void(QByteArray& stopName, QByteArray& date)> onDraw;

    std::vector<QByteArray> infoPaths;
    std::vector<QByteArray> commentPaths;
    std::vector<QByteArray> companyPaths;
    std::vector<Draw> draws;

    int32_t readPluginInfo(const QByteArray& path, PluginInfo& info) override
    {
        infoPaths.push_back(path);
        if (!scriptedInfo)
            return TicketPluginCalls::readPluginInfo(path, info);
        info = *scriptedInfo;
        return 1;
    }
    int32_t showPluginNotes(const QByteArray& path, HWND textBox) override
    {
        commentPaths.push_back(path);
        return scriptedInfo ? 1 : TicketPluginCalls::showPluginNotes(path, textBox);
    }
    int32_t fillCompanyList(const QByteArray& path, HWND comboBox) override
    {
        companyPaths.push_back(path);
        return scriptedInfo ? 1 : TicketPluginCalls::fillCompanyList(path, comboBox);
    }
    int32_t drawTicket(const QByteArray& path, HDC dc, QByteArray& stopName, QByteArray& date, const QByteArray& time,
                       int32_t routeNo, int16_t ticketNo, int16_t stopNo, int16_t corp) override
    {
        draws.push_back({path, stopName, date, time, routeNo, ticketNo, stopNo, corp});
        const int32_t drawn =
            TicketPluginCalls::drawTicket(path, dc, stopName, date, time, routeNo, ticketNo, stopNo, corp);
        if (onDraw)
            onDraw(stopName, date);
        return drawn;
    }
};
