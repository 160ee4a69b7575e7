// The timetable run: steps at the scaled departures, ends on a person's
// press, at the last stop or when refused, pauses and resumes.
#include "tests/remote/RunFixture.h"

#include "core/Lifecycle.h"
#include "platform/Cp932.h"
#include "platform/Process.h"
#include "sound/Tape.h"
#include "tests/support/RecordingSpeech.h"

#include <QGroupBox>
#include <QPushButton>

namespace {

// Begins each test at stop 1 of the five-stop route with its timetable in place. The tests then
// start the run and move the hand clock, so steps happen inside moveTo() and no real time passes.
class TimetableRunTest : public RunFixture {
protected:
    void SetUp() override
    {
        writeFiveStopRoute();
        setRoute(QStringLiteral("12"), QStringLiteral("1"));
        // Confirms that the written route was loaded. A fatal failure in SetUp keeps the test body
        // from running on a wrong board.
        ASSERT_EQ(position().recordCount, 5);
    }
};

}  // namespace

TEST_F(TimetableRunTest, SixtyTimesStepsAtTheScaledDeparturesAndEndsAtTheLastStop)
{
    // The menu owns the action found in it, so it has to live until the trigger below.
    QMenu menu;
    QAction* start = runEntry(menu, QStringLiteral("60倍速で開始"));
    ASSERT_TRUE(start);
    const qint64 t0 = clock.now;
    start->trigger();
    EXPECT_TRUE(timetableRun().isGoing());
    EXPECT_TRUE(boxes.calls.isEmpty());

    // Departures 0, 120, 300, 360 s after the first, at 60 times: 0, 2, 5
    // and 6 s. The last stop's departure is no step.
    const struct {
        // Offsets from the start. From the second on they come in pairs, one millisecond before a
        // step and the moment itself, so a step that is early or late fails.
        qint64 atMs;
        int stop;
    } moments[] = {{0, 2}, {1999, 2}, {2000, 3}, {4999, 3}, {5000, 4}, {5999, 4}, {6000, 5}};
    for (const auto& m : moments) {
        // Even the step due at once waits for the clock to be moved, which is why the first row
        // moves it by 0 ms.
        clock.moveTo(t0 + m.atMs);
        EXPECT_EQ(position().currentStop(), m.stop) << "at " << m.atMs << " ms";
    }
    EXPECT_FALSE(timetableRun().isGoing()) << "ended at the last stop";
    // No wake-up may stay armed, or it would step a board whose run is over.
    EXPECT_FALSE(clock.armed());
    EXPECT_EQ(controlPanel().windowTitle(), QStringLiteral("集中操作盤"));
}

TEST_F(TimetableRunTest, TheTitleSaysWhenTheNextStepComes)
{
    ASSERT_EQ(timetableRun().start(10), QString());
    clock.moveTo(clock.now);  // the first step, at once
    // The second departure is 120 s after the first, which at ten times makes 12 s.
    EXPECT_EQ(controlPanel().windowTitle(),
              QStringLiteral("集中操作盤 - 自動運行 10倍速 次の送りまで 12秒（12:00:12）"));
    timetableRun().pause();
    EXPECT_EQ(controlPanel().windowTitle(), QStringLiteral("集中操作盤 - 自動運行 10倍速 一時停止中"));
}

TEST_F(TimetableRunTest, APersonsPressOfAStepOrTapeKeyARouteSetOrTheClearEndsTheRun)
{
    ControlPanel& panel = controlPanel();
    const std::pair<const char*, std::function<void()>> presses[] = {
        {"データ戻し", [&] { panel.stepBackButton->click(); }},
        {"データ送り", [&] { panel.stepForwardButton->click(); }},
        {"送り", [&] { panel.tapeForwardButton->click(); }},
        {"リセット", [&] { panel.keypadRouteSetButton->click(); }},
        {"表示消去", [&] { panel.displayClearSwitch->setChecked(true); }},
    };
    for (const auto& [name, press] : presses) {
        // Undone before setRoute, since a route cannot be set while the display is cleared.
        panel.displayClearSwitch->setChecked(false);
        setRoute(QStringLiteral("12"), QStringLiteral("1"));
        // As a loaded tape leaves them (this route has none).
        panel.tapeGroup->setEnabled(true);
        panel.tapeForwardButton->setEnabled(true);
        ASSERT_EQ(timetableRun().start(60), QString()) << name;
        // Lets the first step happen, so that the press interrupts a run already under way at stop
        // 2.
        clock.moveTo(clock.now);
        ASSERT_EQ(position().currentStop(), 2) << name;
        press();
        EXPECT_FALSE(timetableRun().isGoing()) << name;
        // Read after the press, because some of these keys move the stop themselves; what counts
        // is that it stays there.
        const int stop = position().currentStop();
        // One minute at 60 times covers an hour of timetable, far more than the ten minutes of
        // this route, so a surviving run would have stepped.
        clock.moveTo(clock.now + 60'000);
        EXPECT_EQ(position().currentStop(), stop) << name << ": no step after the end";
    }
}

TEST_F(TimetableRunTest, APauseHoldsTheRemainingTime)
{
    ASSERT_EQ(timetableRun().start(60), QString());
    const qint64 t0 = clock.now;
    // The next step is due at 2000 ms, so the pause comes with 500 ms left.
    clock.moveTo(t0 + 1500);
    ASSERT_EQ(position().currentStop(), 2);
    timetableRun().pause();
    // Without the pause, all the steps, the last due at 6000 ms, would have been made by now.
    clock.moveTo(t0 + 30'000);
    EXPECT_EQ(position().currentStop(), 2) << "no step while paused";
    timetableRun().resume();
    // Resumed at 30,000 ms with 500 ms left, the step is due at 30,500: not yet at 499, done at
    // 500.
    clock.moveTo(t0 + 30'000 + 499);
    EXPECT_EQ(position().currentStop(), 2);
    clock.moveTo(t0 + 30'000 + 500);
    EXPECT_EQ(position().currentStop(), 3) << "the 0.5 s left when paused";
}

TEST_F(TimetableRunTest, StartsOnTheStopShown)
{
    // Departures are counted from the stop shown. Stop 3 leaves at 300 s and stop 4 at 360 s, so
    // at normal speed the second step follows 60 s after the first.
    setRoute(QStringLiteral("12"), QStringLiteral("3"));
    ASSERT_EQ(timetableRun().start(1), QString());
    const qint64 t0 = clock.now;
    clock.moveTo(t0);
    EXPECT_EQ(position().currentStop(), 4) << "leaves stop 3 at once";
    clock.moveTo(t0 + 59'999);
    EXPECT_EQ(position().currentStop(), 4);
    clock.moveTo(t0 + 60'000);
    EXPECT_EQ(position().currentStop(), 5);
    EXPECT_FALSE(timetableRun().isGoing());
}

TEST_F(TimetableRunTest, RefusalsShowWhyAndStartNothing)
{
    EXPECT_EQ(timetableRun().start(3), QStringLiteral("自動運行の速さは 1、2、5、10、30、60 倍のどれかです: 3"));

    // The second stop arrives an hour before the first one departs.
    writeFile(QStringLiteral("12tt.csv"), "stop,arrival,departure\n停留所1,8:00:00,8:00:00\n停留所2,7:00:00,7:00:00\n");
    QMenu menu;
    // Started from the menu, where a refusal appears in a box. The direct call above returned its
    // text without one, hence exactly one box below.
    runEntry(menu, QStringLiteral("1倍速で開始"))->trigger();
    ASSERT_EQ(boxes.calls.size(), 1);
    EXPECT_EQ(boxes.calls[0].prompt, QStringLiteral("時刻表を読めません。\r\n") + fares.filePath("12tt.csv") +
                                         QStringLiteral(":3: 到着 7:00:00 が前の停留所の発車 8:00:00 より前です"));

    // A valid timetable, but with two stops for a route of five. It takes effect without setting
    // the route again, so each start must read the file anew.
    writeFile(QStringLiteral("12tt.csv"), "stop,arrival,departure\n停留所1,8:00:00,8:00:00\n停留所2,8:10:00,8:10:00\n");
    EXPECT_EQ(timetableRun().start(1),
              QStringLiteral("時刻表の停留所の数（2）が運賃データの停留所の数（5）と違います"));

    QFile::remove(fares.filePath("12tt.csv"));
    EXPECT_TRUE(timetableRun().start(1).contains(QStringLiteral("時刻表がありません")));

    writeFiveStopRoute();
    setRoute(QStringLiteral("12"), QStringLiteral("4"));
    // One step from stop 4 reaches stop 5, the last, from which no departure is left to run.
    controlPanel().stepForward();
    EXPECT_EQ(timetableRun().start(1), QStringLiteral("終点なので自動運行できません"));
    EXPECT_FALSE(timetableRun().isGoing());
    EXPECT_FALSE(clock.armed());
}

TEST_F(TimetableRunTest, TheMenuOffersWhatFitsTheRun)
{
    // Fills a new menu for each question, because an entry is enabled or disabled according to the
    // run at the time of filling.
    const auto enabled = [&](const char* text) {
        QMenu menu;
        return runEntry(menu, QString::fromUtf8(text))->isEnabled();
    };
    EXPECT_TRUE(enabled("5倍速で開始"));
    EXPECT_FALSE(enabled("一時停止"));
    EXPECT_FALSE(enabled("自動運行を終了"));
    timetableRun().start(5);
    EXPECT_FALSE(enabled("5倍速で開始"));
    EXPECT_TRUE(enabled("一時停止"));
    EXPECT_FALSE(enabled("再開"));
    timetableRun().pause();
    EXPECT_TRUE(enabled("再開"));
    QMenu menu;
    // Ending has to work from a pause as well as from a moving run.
    runEntry(menu, QStringLiteral("自動運行を終了"))->trigger();
    EXPECT_FALSE(timetableRun().isGoing());
}

namespace {

// The route's tape in use: a run steps by its 送り, announcing each stop.
class TimetableRunWithTape : public RunFixture {
protected:
    void SetUp() override
    {
        // Puts an ender that does nothing in place, so that board code which ends the process
        // cannot end the test program.
        platform::setProcessEnder([] {});
        changeOptions([&](Options& o) { o.folders[Options::kBroadcastFolder] = fares.path(); });
        loadBoard();
        writeFiveStopRoute();
        // The second line announces without stepping.
        writeFile(QStringLiteral("12tp.csv"),
                  cp932::encode(QStringLiteral("次は二,1,0\r\n発車します,0,0\r\n次は三,1,0\r\n"
                                               "次は四,1,0\r\n次は五,1,0\r\n")));
        // Set last: the tape, timetable and fare files have to exist when the route is loaded. The
        // next check shows that the tape was found.
        setRoute(QStringLiteral("12"), QStringLiteral("1"));
        ASSERT_TRUE(controlPanel().tapeForwardButton->isEnabled());
    }
    void TearDown() override
    {
        // The speech object is a member and is destroyed after TearDown, so it still exists while
        // it is being released.
        tape::releaseSpeech();
        platform::setProcessEnder(nullptr);
    }

    // Keeps all texts spoken since the test began, so the expected lists below grow from step to
    // step.
    RecordingSpeech speech;
};

}  // namespace

TEST_F(TimetableRunWithTape, StepsWindTheTapeToTheLineThatSteps)
{
    ASSERT_EQ(timetableRun().start(60), QString());
    const qint64 t0 = clock.now;
    clock.moveTo(t0);
    EXPECT_EQ(position().currentStop(), 2);
    EXPECT_EQ(speech.spoken(), QStringList{QStringLiteral("次は二")});
    // One departure uses up two tape lines. The next line announces without stepping, so the run
    // winds on to 次は三, which steps to stop 3, and both texts are spoken.
    clock.moveTo(t0 + 2000);
    EXPECT_EQ(position().currentStop(), 3);
    EXPECT_EQ(speech.spoken(),
              QStringList({QStringLiteral("次は二"), QStringLiteral("発車します"), QStringLiteral("次は三")}));
    // This single move passes the departures at 5 s and 6 s; the hand clock runs each wake-up at
    // its own time, giving two steps.
    clock.moveTo(t0 + 6000);
    EXPECT_EQ(position().currentStop(), 5);
    EXPECT_EQ(speech.spoken().last(), QStringLiteral("次は五"));
    EXPECT_FALSE(timetableRun().isGoing());
}
