#pragma once
// The clock of a timetable run: monotonic time and one wake-up at a time.
// The run arms a single wake-up for its next step and nothing runs in
// between; tests hand the run a clock of their own and move its time.
#include <QtGlobal>
#include <functional>
#include <memory>

class RunClock {
public:
    virtual ~RunClock() = default;
    // Milliseconds of monotonic time since an arbitrary start.
    virtual qint64 nowMs() = 0;
    // Calls wake once at atMs (at once when that has passed), replacing
    // any wake-up armed before.
    virtual void wakeAt(qint64 atMs, std::function<void()> wake) = 0;
    // Disarms the wake-up, if any.
    virtual void cancelWake() = 0;
};

// The real clock: the steady clock and one precise single-shot timer on
// the window thread.
std::unique_ptr<RunClock> makeRealRunClock();
