#include "remote/BusInterface.h"

#include "core/BoardComposition.h"
#include "panel/ControlPanel.h"
#include "platform/MessageBox.h"
#include "remote/BoardControl.h"
#include "remote/BusNames.h"
#include "remote/TimetableRun.h"

#include <QDBusConnection>

namespace remote {

BusInterface::BusInterface(ControlPanel& panel, CommandLineHandler handover)
    : QObject(&panel), handover_(std::move(handover))
{
    board::setStopShownWatcher([this](int) { stopShown(); });
}

BusInterface::~BusInterface() { board::setStopShownWatcher({}); }

void BusInterface::press(const std::function<QString()>& pressing)
{
    if (!calledFromDBus()) {
        pressing();
        return;
    }
    setDelayedReply(true);
    const size_t depth = pending_.size();
    pending_.push_back(message());
    const QString refusal = pressing();
    // Calls that came in meanwhile have been answered and removed; this one
    // is still here unless its stop answered it.
    if (pending_.size() <= depth)
        return;
    const QDBusMessage call = pending_[depth];
    pending_.erase(pending_.begin() + qsizetype(depth));
    connection().send(refusal.isEmpty() ? call.createReply() : call.createErrorReply(kRefusedError, refusal));
}

void BusInterface::answer(const QString& refusal)
{
    if (!refusal.isEmpty() && calledFromDBus())
        sendErrorReply(kRefusedError, refusal);
}

void BusInterface::stopShown()
{
    endPressReport();
    if (!pending_.empty()) {
        connection().send(pending_.back().createReply());
        pending_.pop_back();
    }
    const BoardState state = boardState();
    emit StopChanged(state.route, state.stop, state.stopName);
}

void BusInterface::SetRoute(const QString& route, const QString& section)
{
    press([&] { return setRoute(route, section); });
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
    press([&] { return setBacklight(state); });
}

void BusInterface::SetLateNightFares(bool on)
{
    press([&] { return setLateNightFares(on); });
}

void BusInterface::StartRun(int speed)
{
    MessageReport report;
    timetableRun().startOrShowWhy(speed);
    answer(report.prompts().join(u'\n'));
}

void BusInterface::PauseRun()
{
    if (!timetableRun().isGoing() || timetableRun().isPaused())
        return answer(QStringLiteral("動いている自動運行がありません"));
    timetableRun().pause();
}

void BusInterface::ResumeRun()
{
    if (!timetableRun().isPaused())
        return answer(QStringLiteral("一時停止中の自動運行がありません"));
    timetableRun().resume();
}

void BusInterface::StopRun()
{
    if (!timetableRun().isGoing())
        return answer(QStringLiteral("自動運行は動いていません"));
    timetableRun().stop();
}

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
