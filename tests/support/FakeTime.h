#pragma once
// A time source for tests: sleeps and waits advance a fake clock at once
// and are recorded, so no test waits for real time; the calendar stands
// still at a fixed date and time of day that a test may set.
#include "platform/Timing.h"

#include <QList>
#include <functional>

class FakeTime : public platform::TimeSource {
public:
    FakeTime() { platform::setTimeSource(this); }
    ~FakeTime() override { platform::setTimeSource(nullptr); }

    qint64 nowMs() override { return now; }
    QDate today() override { return date; }
    QTime timeOfDay() override { return clock; }
    void sleep(int ms) override
    {
        sleeps.append(ms);
        now += ms;
        if (onSleep)
            onSleep(ms);
    }
    void waitForEvents(int maxMs) override;

    // An event due at a time (one at a time): the first wait that reaches
    // it ends there, with the clock at that time, and runs it, as a timer
    // firing during the wait would.
    void at(qint64 whenMs, std::function<void()> event)
    {
        dueAt_ = whenMs;
        due_ = std::move(event);
    }

    qint64 now = 1'000'000;
    QDate date{2031, 5, 17};
    QTime clock{12, 0};
    QList<int> sleeps;
    QList<int> waits;  // each wait's longest duration, as asked
    // Called after each sleep, and after each wait has advanced the clock.
    std::function<void(int)> onSleep;
    std::function<void(int)> onWait;

private:
    qint64 dueAt_ = 0;
    std::function<void()> due_;
};
