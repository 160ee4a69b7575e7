/*
 * Keeps monotonic time from its construction and fires wake-ups through one single-shot timer.
 * wakeAt and cancelWake work on the same stored wake_, so at most one is armed.
 */
#include "remote/RunClock.h"

#include <QElapsedTimer>
#include <QTimer>
#include <algorithm>
#include <limits>

namespace {

class RealRunClock : public RunClock {
public:
    RealRunClock()
    {
        elapsed_.start();
        timer_.setSingleShot(true);
        timer_.setTimerType(Qt::PreciseTimer);
        QObject::connect(&timer_, &QTimer::timeout, [this] {
            // Moved out first: the wake may arm the next one.
            const std::function<void()> wake = std::move(wake_);
            // Emptied before the call, since doing it afterwards would wipe a wake armed inside
            // it.
            wake_ = nullptr;
            if (wake)
                wake();
        });
    }

    qint64 nowMs() override { return elapsed_.elapsed(); }

    void wakeAt(qint64 atMs, std::function<void()> wake) override
    {
        wake_ = std::move(wake);
        // With nowMs at 800, a wake at 500 gives -300, raised to 0: it fires from the event loop,
        // not inside this call.
        timer_.start(int(std::clamp<qint64>(atMs - nowMs(), 0, std::numeric_limits<int>::max())));
    }

    void cancelWake() override
    {
        timer_.stop();
        wake_ = nullptr;
    }

private:
    QElapsedTimer elapsed_;
    QTimer timer_;
    std::function<void()> wake_;
};

}  // namespace

std::unique_ptr<RunClock> makeRealRunClock() { return std::make_unique<RealRunClock>(); }
