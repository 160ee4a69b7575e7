#include "platform/Timing.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QTimer>
#include <chrono>
#include <thread>

namespace platform {
namespace {

class RealTime : public TimeSource {
public:
    qint64 nowMs() override
    {
        using namespace std::chrono;
        return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
    }

    QDate today() override { return QDate::currentDate(); }
    QTime timeOfDay() override { return QTime::currentTime(); }

    void sleep(int ms) override
    {
        if (ms <= 0)
            std::this_thread::yield();
        else
            std::this_thread::sleep_for(std::chrono::milliseconds(ms));
    }

    void waitForEvents(int maxMs) override
    {
        if (maxMs <= 0) {
            QCoreApplication::processEvents();
            return;
        }
        // The timer guarantees a wake-up; any earlier event ends the wait.
        QEventLoop loop;
        QTimer::singleShot(maxMs, &loop, [] {});
        loop.processEvents(QEventLoop::WaitForMoreEvents);
    }
};

RealTime realTime;
TimeSource* current = &realTime;

}  // namespace

TimeSource& timeSource() { return *current; }

void setTimeSource(TimeSource* source) { current = source ? source : &realTime; }

void Sleep(int ms) { current->sleep(ms < 0 ? 0 : ms); }

void DoEvents() { QCoreApplication::processEvents(); }

}  // namespace platform
