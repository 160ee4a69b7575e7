/*
 * Moves the fake clock to the wait's end, or just to an earlier due event, which runs before Qt's
 * pending events and onWait.
 */
#include "FakeTime.h"

#include <QCoreApplication>

#include <algorithm>
#include <utility>

void FakeTime::waitForEvents(int maxMs)
{
    waits.append(maxMs);
    const qint64 end = now + std::max(0, maxMs);
    if (due_ && dueAt_ <= end) {
        now = std::max(now, dueAt_);
        // Emptied before the call, so an event that schedules its successor with at() does not
        // lose it.
        const std::function<void()> event = std::exchange(due_, nullptr);
        event();
    } else {
        now = end;
    }
    QCoreApplication::processEvents();
    if (onWait)
        onWait(maxMs);
}
