#include "platform/Timing.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QList>
#include <QPointer>
#include <QTimer>
#include <QWindow>

#include <algorithm>
#include <chrono>
#include <thread>

namespace platform {
namespace {

// What runs during a blocking sleep: the window system's own events (an
// exposed window is repainted) and posted events, among them Qt's repaint
// requests. Input stays in its queue until the sleep is over; timers and
// socket notifiers wait too, so no button, timer or other handler of the
// board runs inside the sleep.
constexpr QEventLoop::ProcessEventsFlags kDrawingOnly =
    QEventLoop::ExcludeUserInputEvents | QEventLoop::ExcludeSocketNotifiers | QEventLoop::X11ExcludeTimers;
constexpr auto kDrawingSlice = std::chrono::milliseconds(16);  // a display frame

// A close request of the window system is not input to Qt; during the
// sleep it is refused and posted to the window again, so that it is
// handled with the events that come after the sleep, as a click on the
// close button would be.
class CloseRequestsAfterwards : public QObject {
public:
    CloseRequestsAfterwards() { QCoreApplication::instance()->installEventFilter(this); }
    ~CloseRequestsAfterwards() override
    {
        QCoreApplication::instance()->removeEventFilter(this);
        for (const QPointer<QWindow>& window : refused_) {
            if (window)
                QMetaObject::invokeMethod(
                    window, [window] { window->close(); }, Qt::QueuedConnection);
        }
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::Close || !watched->isWindowType() || !event->spontaneous())
            return false;
        event->ignore();
        refused_.append(static_cast<QWindow*>(watched));
        return true;
    }

private:
    QList<QPointer<QWindow>> refused_;
};

// Blocks the window thread for ms, in slices of a display frame between
// which the windows may be drawn.
void sleepKeepingWindowsDrawn(int ms)
{
    using Clock = std::chrono::steady_clock;
    const CloseRequestsAfterwards closes;
    const Clock::time_point end = Clock::now() + std::chrono::milliseconds(ms);
    for (Clock::time_point now = Clock::now(); now < end; now = Clock::now()) {
        QCoreApplication::processEvents(kDrawingOnly);
        std::this_thread::sleep_for(std::min<Clock::duration>(end - now, kDrawingSlice));
    }
}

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
        else if (!QCoreApplication::instance())
            std::this_thread::sleep_for(std::chrono::milliseconds(ms));
        else
            sleepKeepingWindowsDrawn(ms);
    }

    void waitForEvents(int maxMs) override
    {
        if (maxMs <= 0) {
            QCoreApplication::processEvents();
            return;
        }
        // The timer guarantees a wake-up; any earlier event ends the wait.
        // A precise one: the strip's moves are due to the millisecond.
        QEventLoop loop;
        QTimer::singleShot(maxMs, Qt::PreciseTimer, &loop, [] {});
        loop.processEvents(QEventLoop::WaitForMoreEvents);
    }
};

RealTime realTime;
TimeSource* current = &realTime;

}  // namespace

TimeSource& timeSource() { return *current; }

void setTimeSource(TimeSource* source) { current = source ? source : &realTime; }

void sleep(int ms) { current->sleep(ms < 0 ? 0 : ms); }

void runPendingEvents() { QCoreApplication::processEvents(); }

}  // namespace platform
