// The scroll of a long name, on fake time: its pace, the pauses, and the
// later names that stop it, clear it or take it over from inside, during
// the pauses as while it moves.
#include "StripDots.h"
#include "tests/support/FakeTime.h"
#include "widgets/ScrollPacer.h"

#include <QSignalSpy>
#include <gtest/gtest.h>

namespace {

const QString kLong = QStringLiteral("中央バス営業所前");  // 8 characters: 256 px
const QString kShort = QStringLiteral("駅");

class StripScroll : public ::testing::Test {
protected:
    StripScroll()
    {
        stopNameStrip.show();
        // A test must always end its scroll; this ends a runaway one.
        time.onWait = [this](int) {
            if (++waits > 100000)
                stopNameStrip.showName(kShort);
        };
    }

    // Runs a scroll of name with onWait called at every wait between
    // frames (with the number of the wait, from 1).
    void scroll(const QString& name, std::function<void(int)> eachWait)
    {
        time.onWait = [this, eachWait](int) {
            ++waits;
            if (waits > 100000)
                stopNameStrip.showName(kShort);
            else
                eachWait(waits);
        };
        stopNameStrip.showName(name);
    }

    // The pauses at the top: the waits as long as a whole pause (those
    // between moves are at most 200 ms, at speed 1).
    QList<int> pauses() const
    {
        QList<int> found;
        for (int ms : time.waits) {
            if (ms >= stopNameStrip.scrollStartWait())
                found << ms;
        }
        return found;
    }

    FakeTime time;
    StopNameStrip stopNameStrip;
    int waits = 0;
};

}  // namespace

TEST_F(StripScroll, MovesSpeedOverTwoHundredPixelsAMillisecond)
{
    stopNameStrip.setSpeed(200);  // 1 px a millisecond
    qint64 moving = 0;
    QList<int> tops;
    QList<qint64> times;
    scroll(kLong, [&](int n) {
        if (n == 1) {  // the pause, the first wait
            moving = time.now;
            return;
        }
        tops << stopNameStrip.stripTop();
        times << time.now;
        if (n == 9)
            stopNameStrip.showName(kShort);
    });
    EXPECT_EQ(pauses(), QList<int>{1500});
    EXPECT_EQ(time.waits.first(), 1500);
    EXPECT_TRUE(time.sleeps.isEmpty());
    // Each move has taken the strip up by the milliseconds since the pause
    // ended (seen at the next wait); pixels this close together move
    // together, at the shortest interval.
    ASSERT_EQ(tops.size(), 8);
    EXPECT_EQ(tops[0], 0);
    for (int i = 1; i < tops.size(); ++i)
        EXPECT_EQ(tops[i], -(times[i - 1] - moving)) << i;
    EXPECT_EQ(times.last() - moving, 8 * ScrollPacer::kMinMoveIntervalMs);
    // Stopped: back at the top with the later name.
    EXPECT_FALSE(stopNameStrip.isScrolling());
    EXPECT_EQ(stopNameStrip.stripTop(), 0);
    EXPECT_EQ(litDots(stopNameStrip), expectedDots(kShort, 2, 80));
}

TEST_F(StripScroll, EachPixelMovesAtItsOwnTimeAndNothingPolls)
{
    // Speed 5: 25 px a second, one pixel every 40 ms after the pause; the
    // loop sleeps until each is due and never asks for events without
    // waiting.
    stopNameStrip.setSpeed(5);
    QList<int> tops;
    QList<qint64> times;
    scroll(kLong, [&](int n) {
        if (n == 1)
            return;
        tops << stopNameStrip.stripTop();
        times << time.now;
        if (n == 11)
            stopNameStrip.showName(kShort);
    });
    ASSERT_EQ(tops.size(), 10);
    for (int i = 0; i < tops.size(); ++i) {
        EXPECT_EQ(tops[i], -i) << i;  // seen at the wait after the move
        if (i > 0) {
            EXPECT_EQ(times[i] - times[i - 1], 40) << i;
        }
    }
    EXPECT_EQ(time.waits.mid(1), QList<int>(10, 40));
}

TEST_F(StripScroll, SlowSpeedMovesFractionsOfAPixel)
{
    stopNameStrip.setSpeed(5);  // 25 px a second
    qint64 start = 0;
    int topAfterOneSecond = 1;
    scroll(kLong, [&](int n) {
        if (n == 1)
            start = time.now;
        if (time.now - start >= 1000 && topAfterOneSecond == 1) {
            topAfterOneSecond = stopNameStrip.stripTop();
            stopNameStrip.showName(kShort);
        }
    });
    EXPECT_NEAR(topAfterOneSecond, -25, 1);
}

TEST_F(StripScroll, WrapsOnceAFrameHeightAboveTheTopAndPausesAgain)
{
    stopNameStrip.setSpeed(200);
    stopNameStrip.setScrollStartWait(700);
    QList<int> topsInPauses;
    int lowest = 0;
    scroll(kLong, [&](int) {
        lowest = std::min(lowest, stopNameStrip.stripTop());
        if (time.waits.last() != 700)
            return;
        topsInPauses << stopNameStrip.stripTop();
        if (topsInPauses.size() == 3)
            stopNameStrip.showName(kShort);
    });
    EXPECT_EQ(pauses(), (QList<int>{700, 700, 700}));
    EXPECT_EQ(topsInPauses, (QList<int>{0, 0, 0}));
    // 256 px of strip under a 196 px frame: wrapped at -452, never shown
    // there.
    EXPECT_GT(lowest, -452);
    EXPECT_LE(lowest, -452 + 17);
}

TEST_F(StripScroll, AStopChangeDuringThePauseTakesEffectAtOnce)
{
    // The operator's next stop 300 ms into the 1.5 s pause is shown then,
    // not when the pause would have ended; the strip never moved, and
    // nothing blocked.
    const qint64 start = time.now;
    int lowest = 0;
    time.at(start + 300, [&] { stopNameStrip.showName(kShort); });
    scroll(kLong, [&](int) { lowest = std::min(lowest, stopNameStrip.stripTop()); });
    EXPECT_EQ(time.now, start + 300);
    EXPECT_EQ(lowest, 0);
    EXPECT_FALSE(stopNameStrip.isScrolling());
    EXPECT_TRUE(time.sleeps.isEmpty());
    EXPECT_EQ(litDots(stopNameStrip), expectedDots(kShort, 2, 80));
}

TEST_F(StripScroll, EventsDuringThePauseDoNotShortenIt)
{
    // Something else happens 300 ms into the pause: the strip stands still
    // at the top until the whole pause has passed.
    stopNameStrip.setSpeed(200);
    const qint64 start = time.now;
    time.at(start + 300, [] {});
    qint64 firstMoved = 0;
    scroll(kLong, [&](int) {
        if (stopNameStrip.stripTop() != 0 && firstMoved == 0) {
            firstMoved = time.now;
            stopNameStrip.showName(kShort);
        }
    });
    EXPECT_EQ(time.waits.mid(0, 2), (QList<int>{1500, 1200}));
    EXPECT_GT(firstMoved, start + 1500);
}

TEST_F(StripScroll, ZeroSpeedBecomesOneAndIsReported)
{
    stopNameStrip.setSpeed(0);
    QSignalSpy changes(&stopNameStrip, &StopNameStrip::propertyChanged);
    scroll(kLong, [&](int n) {
        if (n == 2)
            stopNameStrip.showName(kShort);
    });
    EXPECT_EQ(stopNameStrip.speed(), 1);
    ASSERT_EQ(changes.size(), 1);
    EXPECT_EQ(changes[0][0].toString(), QStringLiteral("Speed"));
}

TEST_F(StripScroll, EmptyTextClearsWithoutStopping)
{
    stopNameStrip.setSpeed(200);
    QList<int> topsAfterClear;
    scroll(kLong, [&](int n) {
        if (n == 3) {
            stopNameStrip.showName(QString());
            EXPECT_TRUE(litDots(stopNameStrip).isEmpty());
            EXPECT_TRUE(stopNameStrip.isScrolling());
        }
        if (n > 3)
            topsAfterClear << stopNameStrip.stripTop();
        if (n == 6)
            stopNameStrip.showName(kShort);
    });
    ASSERT_EQ(topsAfterClear.size(), 3);
    EXPECT_GT(topsAfterClear[0], topsAfterClear[1]);  // the empty strip still moves
    EXPECT_GT(topsAfterClear[1], topsAfterClear[2]);
    EXPECT_EQ(pauses(), QList<int>{1500});
    EXPECT_EQ(litDots(stopNameStrip), expectedDots(kShort, 2, 80));
}

TEST_F(StripScroll, LongNamesFromInsideTakeTheOneLoopOver)
{
    // Names of 7 to 11 characters, one after another from inside the
    // scroll, as stepping through a route of long names does.
    const QString base = QStringLiteral("総合運動公園前北口通り東");
    int names = 0;
    int deepest = 0;
    int inWait = 0, deepestWait = 0;
    bool newStripShown = true;
    scroll(kLong, [&](int) {
        ++inWait;
        deepestWait = std::max(deepestWait, inWait);
        deepest = std::max(deepest, stopNameStrip.scrollDepth());
        if (names < 1000) {
            const int length = 7 + names % 5;
            ++names;
            stopNameStrip.showName(base.left(length));
            newStripShown =
                newStripShown && stopNameStrip.stripImage().height() == 32 * length && stopNameStrip.stripTop() == 0;
        } else {
            stopNameStrip.showName(kShort);
        }
        --inWait;
    });
    EXPECT_EQ(names, 1000);
    EXPECT_EQ(deepest, 1);
    EXPECT_EQ(deepestWait, 1);
    EXPECT_TRUE(newStripShown);
    // Each long name paused at the top again.
    EXPECT_EQ(pauses().size(), 1001);
    EXPECT_EQ(stopNameStrip.scrollDepth(), 0);
    EXPECT_EQ(litDots(stopNameStrip), expectedDots(kShort, 2, 80));
}

TEST_F(StripScroll, TakenOverStripShowsTheNewName)
{
    stopNameStrip.setSpeed(200);
    const QString next = QStringLiteral("市立中央図書館前");
    bool checked = false;
    scroll(kLong, [&](int n) {
        if (n == 3)
            stopNameStrip.showName(next);
        if (n == 4) {
            // The pause after the take-over, at the top with the new name.
            EXPECT_EQ(stopNameStrip.stripTop(), 0);
            Dots first = expectedDots(next.left(1), 2, 0);
            EXPECT_EQ(litDots(stopNameStrip) & first, first);
            checked = true;
        }
        if (n == 6)
            stopNameStrip.showName(kShort);
    });
    EXPECT_TRUE(checked);
    EXPECT_EQ(pauses(), (QList<int>{1500, 1500}));
}

TEST_F(StripScroll, TakeOverStoppedBeforeItStartsIsForgotten)
{
    // One handler sets a long name and then a short one: the short name
    // stops the scroll before the take-over of the long one has begun.
    // The next scroll pauses once, not once more for the forgotten name.
    scroll(kLong, [&](int n) {
        if (n == 2) {
            stopNameStrip.showName(QStringLiteral("市立中央図書館前"));
            stopNameStrip.showName(kShort);
        }
    });
    ASSERT_FALSE(stopNameStrip.isScrolling());
    EXPECT_EQ(pauses(), QList<int>{1500});

    time.waits.clear();
    waits = 0;
    scroll(kLong, [&](int n) {
        if (n == 3)
            stopNameStrip.showName(kShort);
    });
    EXPECT_EQ(pauses(), QList<int>{1500});
}

TEST_F(StripScroll, AStallDoesNotMakeTheStripJump)
{
    stopNameStrip.setSpeed(200);
    QList<int> tops;
    scroll(kLong, [&](int n) {
        tops << stopNameStrip.stripTop();
        if (n == 3)
            time.now += 10000;  // a long blocking wait ran inside the scroll
        if (n == 5)
            stopNameStrip.showName(kShort);
    });
    ASSERT_EQ(tops.size(), 5);
    EXPECT_GE(tops[3] - tops[4], 1);
    EXPECT_LE(tops[3] - tops[4], ScrollPacer::kMaxCatchUpMs);  // 1 px a millisecond
}

TEST_F(StripScroll, ALaterNameDuringShowNameWins)
{
    // A later short name runs from the events that the long name's
    // showName lets through after drawing: the long name must not start
    // scrolling the short one's strip.
    bool ranAfterDrawing = false;
    QMetaObject::invokeMethod(
        &stopNameStrip,
        [&] {
            QMetaObject::invokeMethod(
                &stopNameStrip,
                [&] {
                    ranAfterDrawing = stopNameStrip.stripImage().height() == 256;
                    stopNameStrip.showName(kShort);
                },
                Qt::QueuedConnection);
        },
        Qt::QueuedConnection);
    stopNameStrip.showName(kLong);
    EXPECT_TRUE(ranAfterDrawing);
    EXPECT_FALSE(stopNameStrip.isScrolling());
    EXPECT_EQ(waits, 0);
    EXPECT_EQ(litDots(stopNameStrip), expectedDots(kShort, 2, 80));
}

// Fails only under AddressSanitizer: without it, a use of the deleted strip goes unnoticed.
TEST_F(StripScroll, DestroyedFromInsideTheScroll)
{
    auto* heap = new StopNameStrip;
    time.onWait = [&](int) { delete heap; };
    heap->showName(kLong);  // returns without touching the deleted control
    SUCCEED();
}

TEST_F(StripScroll, ProcessCanEndFromInsideTheScroll)
{
    EXPECT_EXIT(
        {
            time.onWait = [](int) { std::exit(7); };
            stopNameStrip.showName(kLong);
        },
        ::testing::ExitedWithCode(7), "");
}
