#pragma once
// The pace of the strip's scroll: steps follow a fixed rate of monotonic
// time and are drawn in frames at the display's rate, so the scroll has the
// same speed on every machine and the loop can sleep between frames.
#include <QtGlobal>

class ScrollPacer {
public:
    static constexpr int kStepsPerSecond = 1000;
    static constexpr int kFramesPerSecond = 60;
    // After a stall (a blocking wait run from inside the scroll) the steps
    // missed beyond this are dropped instead of run in one burst.
    static constexpr int kMaxStepsPerFrame = 3 * kStepsPerSecond / kFramesPerSecond;

    // Starts counting steps and frames from now.
    void restart(qint64 nowMs)
    {
        originMs_ = nowMs;
        stepsTaken_ = 0;
    }

    // The steps due by now and not yet taken, at most kMaxStepsPerFrame;
    // they count as taken.
    int takeDueSteps(qint64 nowMs)
    {
        const qint64 due = (nowMs - originMs_) * kStepsPerSecond / 1000 - stepsTaken_;
        if (due <= 0)
            return 0;
        const qint64 taken = qMin<qint64>(due, kMaxStepsPerFrame);
        stepsTaken_ += due;  // the rest of a long stall is skipped
        return static_cast<int>(taken);
    }

    // Milliseconds from now to the next frame boundary (at least 1).
    int msToNextFrame(qint64 nowMs) const
    {
        const qint64 elapsed = qMax<qint64>(0, nowMs - originMs_);
        const qint64 frame = elapsed * kFramesPerSecond / 1000 + 1;
        const qint64 boundary = (frame * 1000 + kFramesPerSecond - 1) / kFramesPerSecond;
        return static_cast<int>(qMax<qint64>(1, boundary - elapsed));
    }

private:
    qint64 originMs_ = 0;
    qint64 stepsTaken_ = 0;
};
