#pragma once
// The pace of the strip's scroll: the strip moves Speed / 200 px a
// millisecond of monotonic time (5 × Speed px a second), a whole pixel at a
// time, each pixel at the time it falls due, so the scroll has the same
// speed on every machine, every step shows at its own time whatever the
// display's frame rate, and the loop sleeps in between. Pixels due closer
// together than kMinMoveIntervalMs (speeds above 25) move together.
#include <QtGlobal>

class ScrollPacer {
public:
    static constexpr int kMinMoveIntervalMs = 8;
    // After a stall (a blocking wait run from inside the scroll) at most
    // this much time's movement is made up; the rest is skipped, so that
    // the strip does not jump.
    static constexpr int kMaxCatchUpMs = 50;

    // Starts counting pixels from now at a speed (at least 1).
    void restart(qint64 nowMs, int speed)
    {
        originMs_ = nowMs;
        lastMoveMs_ = nowMs;
        speed_ = qMax(1, speed);
        moved_ = 0;
    }

    int speed() const { return speed_; }

    // Milliseconds from now until the next move is due, 0 when it is due.
    int msToNextMove(qint64 nowMs) const
    {
        const qint64 due = qMax(dueAt(moved_ + 1), lastMoveMs_ + kMinMoveIntervalMs);
        return static_cast<int>(qMax<qint64>(0, due - nowMs));
    }

    // The pixels due by now and not yet moved; they count as moved.
    int takeDuePixels(qint64 nowMs)
    {
        const qint64 due = (nowMs - originMs_) * speed_ / 200 - moved_;
        if (due <= 0)
            return 0;
        const qint64 bound = qMax<qint64>(1, qint64(kMaxCatchUpMs) * speed_ / 200);
        if (due > bound) {
            restart(nowMs, speed_);  // the schedule goes on from now
            return static_cast<int>(bound);
        }
        moved_ += due;
        lastMoveMs_ = nowMs;
        return static_cast<int>(due);
    }

private:
    // When the strip has moved `pixels` px since the origin.
    qint64 dueAt(qint64 pixels) const { return originMs_ + (pixels * 200 + speed_ - 1) / speed_; }

    qint64 originMs_ = 0;
    qint64 lastMoveMs_ = 0;
    qint64 moved_ = 0;
    int speed_ = 1;
};
