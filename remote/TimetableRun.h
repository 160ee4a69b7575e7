#pragma once
// The timetable run (自動運行): after a route set, the board steps by
// itself at each stop's departure in the route's timetable (Timetable.h),
// the times counted from the departure at the stop the run starts on and
// shortened by the speed. A step does what the tape's "送り" does (winding
// on to the line that steps the board, announcing the next stop), or what
// "データ送り" does when the tape is not in use; both by pressing those
// buttons. A person's press of a step or tape key, a route set or the
// display clear ends the run, and so does reaching the last stop. While it
// goes, the panel's title says when the next step comes.
//
// One wake-up is armed for the next step and nothing runs in between.
#include "remote/RunClock.h"
#include "remote/Timetable.h"

#include <QObject>
#include <QString>
#include <array>
#include <memory>

class ControlPanel;
class QMenu;

class TimetableRun : public QObject {
    Q_OBJECT
public:
    // The speeds a run takes.
    static constexpr std::array<int, 6> kSpeeds = {1, 2, 5, 10, 30, 60};

    explicit TimetableRun(ControlPanel& panel);
    ~TimetableRun() override;

    // Starts a run at a speed on the route in force: refused (the reason
    // as the text) when no route is set, the display is cleared, the board
    // is at the last stop, the speed is not one of kSpeeds, or the route's
    // timetable is refused or has another number of stops than the fare
    // table. The first step comes at the departure of the stop shown.
    QString start(int speed);
    // start, showing a refusal in a message box: the menu's and the
    // interface's path.
    void startOrShowWhy(int speed);
    void pause();
    void resume();
    // Ends the run; the panel's title is restored.
    void stop();

    bool isGoing() const { return going_; }
    bool isPaused() const { return paused_; }
    int speed() const { return speed_; }

    // Tests hand in their own clock (nullptr restores the real one); only
    // while no run goes.
    void setClock(RunClock* clock);

    // The run's entries for the panel's context menu.
    void addMenuEntries(QMenu& menu);

signals:
    // A run started, paused, resumed or ended.
    void stateChanged();

private:
    void watchManualPresses();
    void armNextStep();
    void armStepAt(int stopIndex);
    void step();
    void pressForward();
    void showTitle();
    qint64 dueMs(int stopIndex) const;

    ControlPanel& panel_;
    std::unique_ptr<RunClock> realClock_;
    RunClock* clock_;
    Timetable timetable_;
    QString panelTitle_;
    bool going_ = false;
    bool paused_ = false;
    bool pressing_ = false;  // the run itself presses a button
    int speed_ = 1;
    int baseIndex_ = 0;    // the stop the run started on
    int nextIndex_ = 0;    // the stop whose departure is the next step
    qint64 originMs_ = 0;  // the clock at the base stop's departure
    qint64 pausedAtMs_ = 0;
};

// The panel's timetable run, made at its first use and owned by the panel.
TimetableRun& timetableRun();
