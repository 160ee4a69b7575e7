#include "FakeTime.h"

#include <QCoreApplication>

void FakeTime::waitForEvents(int maxMs)
{
    if (maxMs > 0)
        now += maxMs;
    QCoreApplication::processEvents();
    if (onWait)
        onWait(maxMs);
}
