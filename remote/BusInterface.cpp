/*
 * Turns calls from the bus into button presses and sends their answers itself, since a press may
 * show its stop long before its handler returns. press keeps a call in waiting_ while a route set
 * goes on; otherwise pressFor puts it on pending_ and runs it. The stop watcher answers the
 * innermost pending call once a stop is shown, and pressFor answers a press that showed none.
 * Further calls can come in while a press still runs, which is why pending_ works as a stack.
 */
#include "remote/BusInterface.h"

#include "core/BoardComposition.h"
#include "panel/ControlPanel.h"
#include "remote/BoardControl.h"
#include "remote/BusNames.h"
#include "remote/TimetableRun.h"

#include <QDBusConnection>
#include <QPushButton>
#include <QTimer>
#include <utility>

namespace remote {

BusInterface::BusInterface(ControlPanel& panel, CommandLineHandler handover)
    : QObject(&panel), handover_(std::move(handover))
{
    board::setStopShownWatcher([this](int) { stopShown(); });
    // A route set's start is its button's press; its end the first stop it
    // shows or, when refused, the end of the button's handler (connected
    // after it).
    for (QPushButton* button : {panel.keypadRouteSetButton, panel.listsRouteSetButton}) {
        connect(button, &QPushButton::pressed, this, [this] { routeSetting_ = true; });
        connect(button, &QPushButton::clicked, this, &BusInterface::routeSetEnded);
    }
}

// The watcher holds this object's address, so it is cleared before the object goes.
BusInterface::~BusInterface() { board::setStopShownWatcher({}); }

void BusInterface::press(const Press& pressing)
{
    if (!calledFromDBus()) {
        pressing();
        return;
    }
    // Keeps Qt from sending its own empty reply when the slot returns; pressFor or stopShown sends
    // the answer.
    setDelayedReply(true);
    if (routeSetting_)
        waiting_.push_back({message(), pressing});
    else
        pressFor(message(), pressing);
}

void BusInterface::routeSetEnded()
{
    // A route set that shows a stop comes here twice, from stopShown and from clicked; the flag
    // lets only the first schedule the waiting calls.
    if (!std::exchange(routeSetting_, false))
        return;
    // From the event loop: the route set's own call is answered first.
    QTimer::singleShot(0, this, &BusInterface::runWaitingPresses);
}

void BusInterface::runWaitingPresses()
{
    // The list is taken out first, because calls may be added to waiting_ while this loop runs.
    for (WaitingPress& waiting : std::exchange(waiting_, {})) {
        if (routeSetting_)
            waiting_.push_back(std::move(waiting));
        else
            pressFor(waiting.call, waiting.pressing);
    }
}

void BusInterface::pressFor(const QDBusMessage& call, const Press& pressing)
{
    // With nothing pending, depth is 0 and this call sits at index 0; if its stop answers it, the
    // size is back to 0 and no second reply goes out.
    const size_t depth = pending_.size();
    pending_.push_back(call);
    const QString refusal = pressing();
    // Calls that came in meanwhile have been answered and removed; this one
    // is still here unless its stop answered it.
    if (pending_.size() <= depth)
        return;
    pending_.erase(pending_.begin() + qsizetype(depth));
    QDBusConnection::sessionBus().send(refusal.isEmpty() ? call.createReply()
                                                         : call.createErrorReply(kRefusedError, refusal));
}

void BusInterface::answer(const QString& refusal)
{
    // For an empty refusal nothing is sent here, and Qt's automatic reply tells the caller it is
    // done.
    if (!refusal.isEmpty() && calledFromDBus())
        sendErrorReply(kRefusedError, refusal);
}

void BusInterface::stopShown()
{
    routeSetEnded();
    endPressReport();
    if (!pending_.empty()) {
        QDBusConnection::sessionBus().send(pending_.back().createReply());
        pending_.pop_back();
    }
    const BoardState state = boardState();
    emit StopChanged(state.route, state.stop, state.stopName);
}

void BusInterface::SetRoute(const QString& route, const QString& section)
{
    // Captured by value: a press kept in waiting_ outlives the call and its arguments.
    press([route, section] { return setRoute(route, section); });
}

void BusInterface::StepForward() { press(stepForward); }

void BusInterface::StepBack() { press(stepBack); }

void BusInterface::ClearDisplay() { press(clearDisplay); }

void BusInterface::RestoreDisplay() { press(restoreDisplay); }

void BusInterface::TapeForward() { press(tapeForward); }

void BusInterface::TapeBack() { press(tapeBack); }

void BusInterface::TapeStop() { press(tapeStop); }

void BusInterface::SetBacklight(const QString& state)
{
    press([state] { return setBacklight(state); });
}

void BusInterface::SetLateNightFares(bool on)
{
    press([on] { return setLateNightFares(on); });
}

void BusInterface::StartRun(int speed)
{
    press([speed] { return startRun(speed); });
}

void BusInterface::PauseRun() { press(pauseRun); }

void BusInterface::ResumeRun() { press(resumeRun); }

void BusInterface::StopRun() { press(stopRun); }

// Does not go through press, so it is not held back while a route set goes on.
QVariantMap BusInterface::GetState()
{
    const BoardState state = boardState();
    return {
        {QStringLiteral("route"), state.route},       {QStringLiteral("section"), state.section},
        {QStringLiteral("stop"), state.stop},         {QStringLiteral("stopName"), state.stopName},
        {QStringLiteral("fares"), state.fares},       {QStringLiteral("displayCleared"), state.displayCleared},
        {QStringLiteral("runGoing"), state.runGoing}, {QStringLiteral("runPaused"), timetableRun().isPaused()},
    };
}

void BusInterface::OpenCommandLine(const QStringList& arguments)
{
    if (!handover_)
        return answer(QStringLiteral("この表示器はコマンドラインを受け取りません"));
    answer(handover_(arguments));
}

}  // namespace remote
