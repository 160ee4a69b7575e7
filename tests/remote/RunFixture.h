#pragma once
// A board with hand-made routes (RouteFixture), the timetable run's menu
// entries installed and a clock for the run that tests move by hand.
#include "remote/BoardService.h"
#include "remote/RunClock.h"
#include "remote/Timetable.h"
#include "remote/TimetableRun.h"
#include "tests/routeset/RouteFixture.h"

#include <QMenu>

// Time stands still until a test moves it; the one wake-up armed runs when
// the time reaches it.
class HandClock : public RunClock {
public:
    qint64 nowMs() override { return now; }
    void wakeAt(qint64 atMs, std::function<void()> wake) override
    {
        wakeAtMs = atMs;
        wake_ = std::move(wake);
    }
    void cancelWake() override { wake_ = nullptr; }
    bool armed() const { return wake_ != nullptr; }

    // Moves the time to atMs, running the wake-ups due on the way, each at
    // its own time.
    void moveTo(qint64 atMs)
    {
        while (wake_ && wakeAtMs <= atMs) {
            now = std::max(now, wakeAtMs);
            std::exchange(wake_, nullptr)();
        }
        now = atMs;
    }

    qint64 now = 50'000;
    qint64 wakeAtMs = -1;

private:
    std::function<void()> wake_;
};

class RunFixture : public RouteFixture {
protected:
    RunFixture()
    {
        remote::installRemote(controlPanel(), remote::Claim::NoBus, {});
        timetableRun().setClock(&clock);
    }
    ~RunFixture() override
    {
        timetableRun().stop();
        timetableRun().setClock(nullptr);
    }

    // Route 12 of five stops with departures 0, 2, 5, 6 and 10 minutes
    // after the first.
    void writeFiveStopRoute()
    {
        writeRoute(12, plainStops(5));
        writeFile(QStringLiteral("12tt.csv"), "stop,arrival,departure\n"
                                              "停留所1,8:00:00,8:00:00\n"
                                              "停留所2,8:01:30,8:02:00\n"
                                              "停留所3,8:05:00,8:05:00\n"
                                              "停留所4,8:06:00,8:06:00\n"
                                              "停留所5,8:10:00,8:10:00\n");
    }

    // The run's menu entry of that text.
    QAction* runEntry(QMenu& menu, const QString& text)
    {
        controlPanel().fillContextMenu(menu);
        for (QAction* action : menu.findChildren<QAction*>()) {
            if (action->text() == text)
                return action;
        }
        return nullptr;
    }

    HandClock clock;
};
