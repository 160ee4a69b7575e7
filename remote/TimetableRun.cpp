/*
 * Steps the board through a route by pressing the panel's own buttons at times worked out from the
 * timetable. start() checks speed, board and timetable, then arms one wake-up; when it fires,
 * step() arms the following one, presses forward and ends the run at the last stop. Due times are
 * counted from originMs_, which resume() moves on by the length of the pause. pressing_ tells the
 * run's own presses from a person's, which end the run.
 */
#include "remote/TimetableRun.h"

#include "core/BoardApp.h"
#include "core/RouteSet.h"
#include "core/RunFolders.h"
#include "panel/ControlPanel.h"
#include "platform/MessageBox.h"
#include "platform/Timing.h"
#include "sound/Tape.h"

#include <QAction>
#include <QMenu>
#include <QPushButton>
#include <algorithm>
#include <utility>

namespace {

// "1分05秒" or "12秒".
QString durationText(qint64 ms)
{
    // Rounds up to whole seconds, and a time already past counts as 0: 64001 ms gives 65 seconds,
    // shown as 1分05秒.
    const qint64 seconds = (std::max<qint64>(ms, 0) + 999) / 1000;
    if (seconds < 60)
        return QStringLiteral("%1秒").arg(seconds);
    return QStringLiteral("%1分%2秒").arg(seconds / 60).arg(seconds % 60, 2, 10, QLatin1Char('0'));
}

}  // namespace

TimetableRun::TimetableRun(ControlPanel& panel)
    : QObject(&panel), panel_(panel), realClock_(makeRealRunClock()), clock_(realClock_.get())
{
    watchManualPresses();
}

// The armed callback holds this, so it must not outlive the run.
TimetableRun::~TimetableRun() { clock_->cancelWake(); }

void TimetableRun::watchManualPresses()
{
    // On "pressed", which comes before the button's handler runs: the
    // handler of a step may hold on in a long name's scroll, and a person's
    // press meanwhile must still end the run. The run's own press is
    // announced by pressing_ and uses it up.
    const auto endUnlessOwn = [this] {
        if (std::exchange(pressing_, false))
            return;
        if (going_)
            stop();
    };
    for (QPushButton* button :
         {static_cast<QPushButton*>(panel_.stepBackButton), static_cast<QPushButton*>(panel_.stepForwardButton),
          static_cast<QPushButton*>(panel_.tapeBackButton), static_cast<QPushButton*>(panel_.tapeForwardButton),
          panel_.tapeStopButton, panel_.keypadRouteSetButton, panel_.listsRouteSetButton})
        connect(button, &QPushButton::pressed, this, endUnlessOwn);
    connect(panel_.displayClearSwitch, &QPushButton::toggled, this, [endUnlessOwn](bool cleared) {
        if (cleared)
            endUnlessOwn();
    });
}

QString TimetableRun::start(int speed)
{
    if (going_)
        return QStringLiteral("自動運行はすでに動いています");
    if (std::find(kSpeeds.begin(), kSpeeds.end(), speed) == kSpeeds.end())
        return QStringLiteral("自動運行の速さは 1、2、5、10、30、60 倍のどれかです: %1").arg(speed);
    const BoardPosition& position = board::boardPosition();
    if (!position.hasRoute() || !panel_.stepForwardButton->isEnabled())
        return QStringLiteral("系統が設定されていないか、表示消去中です");
    if (position.atLastStop())
        return QStringLiteral("終点なので自動運行できません");
    Timetable timetable;
    try {
        timetable =
            readTimetable(timetablePath(folderInUse(Options::kFareFolder), routeset::routeNumber(position.routeText)));
    } catch (const TimetableError& error) {
        return QStringLiteral("時刻表を読めません。\r\n") + error.message();
    }
    // dueMs() indexes the stops by board position, so the two counts must agree.
    if (static_cast<int>(timetable.stops.size()) != position.recordCount)
        return QStringLiteral("時刻表の停留所の数（%1）が運賃データの停留所の数（%2）と違います")
            .arg(timetable.stops.size())
            .arg(position.recordCount);
    // No member is changed before this point, so a refused start leaves them as they were.
    timetable_ = std::move(timetable);
    speed_ = speed;
    baseIndex_ = position.currentIndex;
    // The base stop's departure is set to now, which makes the first step due at once.
    originMs_ = clock_->nowMs();
    // Kept before armNextStep() rewrites the title; stop() puts it back.
    panelTitle_ = panel_.windowTitle();
    going_ = true;
    paused_ = false;
    armNextStep();
    emit stateChanged();
    return {};
}

void TimetableRun::startOrShowWhy(int speed)
{
    if (const QString why = start(speed); !why.isEmpty())
        showMessageBox(why, msgbox::Icon::Exclamation);
}

void TimetableRun::pause()
{
    if (!going_ || paused_)
        return;
    clock_->cancelWake();
    paused_ = true;
    pausedAtMs_ = clock_->nowMs();
    showTitle();
    emit stateChanged();
}

void TimetableRun::resume()
{
    if (!going_ || !paused_)
        return;
    // Moves the later due times by the length of the pause: paused at 10000 and resumed at 25000,
    // a step due at 12000 comes at 27000.
    originMs_ += clock_->nowMs() - pausedAtMs_;
    paused_ = false;
    armStepAt(nextIndex_);
    emit stateChanged();
}

void TimetableRun::stop()
{
    if (!going_)
        return;
    clock_->cancelWake();
    going_ = false;
    paused_ = false;
    panel_.setWindowTitle(panelTitle_);
    emit stateChanged();
}

void TimetableRun::setClock(RunClock* clock)
{
    // originMs_ and pausedAtMs_ are readings of the current clock and would mean nothing on
    // another.
    if (going_)
        return;
    clock_->cancelWake();
    clock_ = clock ? clock : realClock_.get();
}

qint64 TimetableRun::dueMs(int stopIndex) const
{
    const auto& stops = timetable_.stops;
    // Counted from the base stop instead of the previous step, so neither late wake-ups nor the
    // division's rounding add up. A departure 90 seconds after the base stop's at speed 30 falls
    // 90 * 1000 / 30 = 3000 ms after the origin.
    const qint64 seconds = stops[size_t(stopIndex)].departureSeconds - stops[size_t(baseIndex_)].departureSeconds;
    return originMs_ + seconds * 1000 / speed_;
}

void TimetableRun::armNextStep() { armStepAt(board::boardPosition().currentIndex); }

void TimetableRun::armStepAt(int stopIndex)
{
    nextIndex_ = stopIndex;
    clock_->wakeAt(dueMs(stopIndex), [this] { step(); });
    showTitle();
}

void TimetableRun::step()
{
    const BoardPosition& position = board::boardPosition();
    // With 10 stops and the board at index 8, reached is 9, the last stop, so no wake-up is armed
    // and the run ends after the press.
    const int reached = position.currentIndex + 1;
    // Armed before the press: a long name's scroll holds the press until
    // the next name, which the next step brings.
    if (reached < position.recordCount - 1)
        armStepAt(reached);
    pressForward();
    // A person's press during pressForward() may already have ended the run.
    if (going_ && (reached >= position.recordCount - 1 || !panel_.stepForwardButton->isEnabled()))
        stop();
}

// What the tape's "送り" does, line by line until one steps the board; what
// "データ送り" does when the tape is not in use or none of its lines steps.
void TimetableRun::pressForward()
{
    const int before = board::boardPosition().currentIndex;
    const auto stepped = [before] { return board::boardPosition().currentIndex != before; };
    if (panel_.tapeForwardButton->isEnabled()) {
        // The line count bounds the clicks even if the tape does not move: from position 4 of 7 at
        // most three are made.
        for (int line = tape::position(); line < tape::lineCount() && !stepped(); ++line) {
            pressing_ = true;
            panel_.tapeForwardButton->click();
        }
    }
    if (!stepped()) {
        pressing_ = true;
        panel_.stepForwardButton->click();
    }
    // click() on a disabled button emits nothing and leaves the flag set, which would make a
    // person's next press pass for the run's own.
    pressing_ = false;
}

void TimetableRun::showTitle()
{
    QString state;
    if (paused_) {
        state = QStringLiteral("一時停止中");
    } else {
        const qint64 wait = dueMs(nextIndex_) - clock_->nowMs();
        // QTime wraps at midnight: a wait of 120 seconds from 23:59:00 shows 00:01:00.
        const QTime at = platform::timeOfDay().addMSecs(int(std::max<qint64>(wait, 0)));
        state =
            QStringLiteral("次の送りまで %1（%2）").arg(durationText(wait), at.toString(QStringLiteral("HH:mm:ss")));
    }
    panel_.setWindowTitle(QStringLiteral("%1 - 自動運行 %2倍速 %3").arg(panelTitle_).arg(speed_).arg(state));
}

void TimetableRun::addMenuEntries(QMenu& menu)
{
    QMenu* run = menu.addMenu(QStringLiteral("自動運行(&A)"));
    for (const int speed : kSpeeds) {
        QAction* start =
            run->addAction(QStringLiteral("%1倍速で開始").arg(speed), this, [this, speed] { startOrShowWhy(speed); });
        start->setEnabled(!going_);
    }
    run->addSeparator();
    run->addAction(QStringLiteral("一時停止"), this, &TimetableRun::pause)->setEnabled(going_ && !paused_);
    run->addAction(QStringLiteral("再開"), this, &TimetableRun::resume)->setEnabled(paused_);
    run->addAction(QStringLiteral("自動運行を終了"), this, &TimetableRun::stop)->setEnabled(going_);
}

TimetableRun& timetableRun()
{
    // The constructor makes the panel the parent, so later calls find this same object and the
    // panel deletes it.
    ControlPanel& panel = board::controlPanel();
    if (auto* run = panel.findChild<TimetableRun*>(QString(), Qt::FindDirectChildrenOnly))
        return *run;
    return *new TimetableRun(panel);
}
