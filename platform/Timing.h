#pragma once
// Time on the window thread: the one blocking sleep, the monotonic clock,
// the calendar (today's date and the time of day) and the two ways of
// letting pending window events run. Every wait and every reading of the
// date or the time goes through here, so tests can replace the time source,
// never wait for real time and never depend on the day they run.
#include <QDate>
#include <QTime>
#include <QtGlobal>

namespace platform {

class TimeSource {
public:
    virtual ~TimeSource() = default;
    // Milliseconds of monotonic time since an arbitrary start.
    virtual qint64 nowMs() = 0;
    // The local calendar date and time of day.
    virtual QDate today() = 0;
    virtual QTime timeOfDay() = 0;
    // Blocks the thread: no input, timer or other handler of the board runs
    // meanwhile (input waits in its queue). The real clock still lets the
    // windows be drawn, so a window exposed meanwhile is not left blank.
    virtual void sleep(int ms) = 0;
    // Runs pending events, waiting at most maxMs for one to arrive when none
    // is pending. Returns without waiting when maxMs <= 0.
    virtual void waitForEvents(int maxMs) = 0;
};

// The time source in use; tests install their own and restore the real one
// with nullptr.
TimeSource& timeSource();
void setTimeSource(TimeSource* source);

// Blocks the window thread for ms milliseconds (negative counts as 0).
void sleep(int ms);

// Lets pending window events run once.
void runPendingEvents();

inline qint64 nowMs() { return timeSource().nowMs(); }
inline QDate today() { return timeSource().today(); }
inline QTime timeOfDay() { return timeSource().timeOfDay(); }

}  // namespace platform
