// The tape group on the control panel, driven as the operator drives it:
// the keypad and "リセット", then "送り", "戻し", "■" and "調整", with a
// recording speech engine and the sound commands in one log.
#include "tests/routeset/RouteFixture.h"

#include "core/Lifecycle.h"
#include "platform/Mci.h"
#include "platform/Process.h"
#include "sound/Tape.h"
#include "tests/support/MixWatch.h"
#include "tests/support/QtPrinting.h"
#include "tests/support/RecordingSpeech.h"

#include <QGroupBox>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

namespace {

// Loads the board with a recording speech engine in place and the broadcast folder set to the
// test's own, then works the tape through real mouse clicks on the control panel. The speech
// member exists before SetUp runs and outlives TearDown, so the engine's log can be read during
// the whole test. Derived fixtures call this SetUp first and add their route, tape or folders
// after it.
class TapePanel : public RouteFixture {
protected:
    void SetUp() override
    {
        // A request to end the process does nothing during the test, as it would otherwise take
        // the whole test program with it. TearDown puts the usual behaviour back.
        platform::setProcessEnder([] {});
        // Set before the board loads, so the folder is already known when the first route asks for
        // its tape.
        changeOptions([&](Options& o) { o.folders[Options::kBroadcastFolder] = fares.path(); });
        loadBoard();
        displayWindow().show();
    }
    void TearDown() override
    {
        // Lets go of the engine while the speech member that recorded it still exists, since
        // members are destroyed only after TearDown.
        tape::releaseSpeech();
        platform::setProcessEnder(nullptr);
    }

    // Sound commands from here on go into the engine's log.
    void logSoundsWithSpeech()
    {
        // Replaces the handler set before, so commands go into the same list as the engine's calls
        // and their order can be compared. Returning 0 reports success.
        mci::setMciHandler([log = speech.log](const QByteArray& command) {
            log->calls << QStringLiteral("mci ") + cp932::decode(command);
            return 0;
        });
    }

    void writeTape(int route, const QString& text)
    {
        writeFile(QStringLiteral("%1tp.csv").arg(route), cp932::encode(text));
    }

    void click(QWidget* button) { QTest::mouseClick(button, Qt::LeftButton); }
    void setRouteByKeys(int route, int section)
    {
        // The field has to be chosen before its digits are pressed, since the same keys serve
        // both. Route 12 becomes the keys 1 and 2, then the section is typed in the same way, and
        // nothing is set until the last button is clicked.
        controlPanel().chooseRouteField();
        for (QChar digit : QString::number(route))
            click(controlPanel().digitKeys[digit.digitValue()]);
        controlPanel().chooseSectionField();
        for (QChar digit : QString::number(section))
            click(controlPanel().digitKeys[digit.digitValue()]);
        click(controlPanel().keypadRouteSetButton);
    }
    // The index counts from 0 and stops from 1, so a route set at section 3 gives stop 3.
    int16_t stop() { return int16_t(position().currentIndex + 1); }
    // A Qt widget also counts as disabled while a parent is, so this covers the button's own state
    // and that of what contains it.
    bool tapeUsable() { return controlPanel().tapeForwardButton->isEnabled(); }

    RecordingSpeech speech;
};

// Four short stops; the tape's lines 1 and 3 step the board.
class TapePanelRoute : public TapePanel {
protected:
    void SetUp() override
    {
        TapePanel::SetUp();
        writeRoute(12, plainStops(4));
        writeTape(12, QStringLiteral("一,1,0\r\n二,0,0\r\n三,1,2\r\n"));
    }
};

TEST_F(TapePanelRoute, SpeechReadyThenARouteSetEnablesTheButtons)
{
    EXPECT_EQ(controlPanel().tapeGroup->title(), QStringLiteral("音合使用可"));
    EXPECT_TRUE(controlPanel().tapeGroup->isEnabled());
    // The title tells only that speech is ready; the buttons wait for a tape, which comes with the
    // route.
    EXPECT_FALSE(tapeUsable());
    setRouteByKeys(12, 1);
    EXPECT_TRUE(tapeUsable());
    EXPECT_TRUE(controlPanel().tapeBackButton->isEnabled());
    EXPECT_TRUE(controlPanel().tapeStopButton->isEnabled());
    EXPECT_TRUE(controlPanel().tapeAdjustButton->isEnabled());
}

TEST_F(TapePanelRoute, ForwardSpeaksAndStepsByTheLinesFlags)
{
    setRouteByKeys(12, 1);
    click(controlPanel().tapeForwardButton);
    EXPECT_EQ(speech.spoken(), QStringList{QStringLiteral("一")});
    EXPECT_EQ(stop(), 2);
    click(controlPanel().tapeForwardButton);  // flag 0: the board stays
    EXPECT_EQ(stop(), 2);
    click(controlPanel().tapeForwardButton);
    EXPECT_EQ(stop(), 3);
    // At the end nothing more is spoken, but line 3's flag steps once more.
    click(controlPanel().tapeForwardButton);
    EXPECT_EQ(speech.spoken(), (QStringList{QStringLiteral("一"), QStringLiteral("二"), QStringLiteral("三")}));
    EXPECT_EQ(stop(), 4);
}

TEST_F(TapePanelRoute, BackRightAfterARouteSetIsSilentAndStepsBack)
{
    setRouteByKeys(12, 3);
    ASSERT_EQ(stop(), 3);
    click(controlPanel().tapeBackButton);
    EXPECT_EQ(tape::position(), 1);
    EXPECT_TRUE(speech.spoken().isEmpty());
    EXPECT_EQ(stop(), 2);  // line 1 steps
}

TEST_F(TapePanelRoute, SoundThenSpeechThenTheBoardsStep)
{
    changeOptions([](Options& o) { o.preSoundRule = SoundRule::ByData; });
    changeOptions([&](Options& o) { o.preSoundsByFlag[1] = sound.file(QStringLiteral("pre2.wav")); });
    changeOptions([&](Options& o) { o.stepSound = sound.file(QStringLiteral("step.wav")); });
    setRouteByKeys(12, 1);
    click(controlPanel().tapeForwardButton);
    click(controlPanel().tapeForwardButton);
    logSoundsWithSpeech();
    speech.log->calls.clear();
    click(controlPanel().tapeForwardButton);  // line 3: sound flag 2 and step flag 1
    const QStringList calls = speech.log->calls;
    const qsizetype preSound = calls.indexOf(QStringLiteral("mci play 742S3 from 0 wait"));
    const qsizetype spoken = calls.indexOf(QStringLiteral("SpeakText 三"));
    const qsizetype stepSound = calls.indexOf(QStringLiteral("mci play 742S2 from 0"));
    // indexOf gives -1 for a call that is not there. With the first place at least 0 and each
    // later one greater, the three checks also prove that all three calls were made.
    EXPECT_GE(preSound, 0) << calls.join(u'\n').toStdString();
    EXPECT_LT(preSound, spoken);
    EXPECT_LT(spoken, stepSound);
    EXPECT_EQ(stop(), 3);
}

TEST_F(TapePanelRoute, StopThenForwardAndAdjust)
{
    setRouteByKeys(12, 1);
    click(controlPanel().tapeForwardButton);
    speech.log->calls.clear();
    click(controlPanel().tapeStopButton);
    EXPECT_EQ(speech.log->calls, QStringList{QStringLiteral("CancelSpeech")});
    click(controlPanel().tapeForwardButton);
    EXPECT_EQ(speech.spoken(), QStringList{QStringLiteral("二")});
    speech.log->calls.clear();
    click(controlPanel().tapeAdjustButton);
    EXPECT_EQ(speech.log->calls, QStringList{QStringLiteral("ShowSettingsDialog 音声の調節")});
    EXPECT_EQ(speech.log->dialogOwner, &controlPanel());
}

TEST_F(TapePanelRoute, MissingTapeDisablesTheGroupButTheBoardGoesOn)
{
    // Route 13 gets a table but no 13tp.csv, so the board can run while its tape cannot be loaded.
    writeRoute(13, plainStops(3));
    setRouteByKeys(12, 1);
    setRouteByKeys(13, 1);
    EXPECT_FALSE(controlPanel().tapeGroup->isEnabled());
    // The title still says that speech is usable, since the engine is fine and only the tape is
    // missing.
    EXPECT_EQ(controlPanel().tapeGroup->title(), QStringLiteral("音合使用可"));
    click(controlPanel().stepForwardButton);
    EXPECT_EQ(stop(), 2);
    // A display clear and restore leave it disabled; the next good tape enables it.
    click(controlPanel().displayClearSwitch);
    click(controlPanel().displayClearSwitch);
    EXPECT_FALSE(controlPanel().tapeGroup->isEnabled());
    setRouteByKeys(12, 1);
    EXPECT_TRUE(controlPanel().tapeGroup->isEnabled());
    // The first click clears the display and disables the group, the second restores it. What
    // restoring gives depends on the last load: disabled after route 13, enabled after route 12.
    click(controlPanel().displayClearSwitch);
    EXPECT_FALSE(controlPanel().tapeGroup->isEnabled());
    click(controlPanel().displayClearSwitch);
    EXPECT_TRUE(controlPanel().tapeGroup->isEnabled());
}

TEST_F(TapePanelRoute, TapeOfARouteWhoseTableIsRefused)
{
    writeTape(14, QStringLiteral("十四,1,0\r\n"));
    setRouteByKeys(14, 1);  // no 14.hy3
    // A message box shows that the route itself was refused; the tape is loaded all the same.
    ASSERT_FALSE(boxes.calls.isEmpty());
    EXPECT_TRUE(tapeUsable());
    click(controlPanel().tapeForwardButton);
    EXPECT_EQ(speech.spoken(), QStringList{QStringLiteral("十四")});
    EXPECT_EQ(position().recordCount, 0);  // the step asked for does nothing
}

// Starts from RouteFixture and not TapePanel, because the engine must be marked as impossible to
// make before the board loads and starts speech.
class TapePanelWithoutEngine : public RouteFixture {
protected:
    void SetUp() override
    {
        speech.log->creatable = false;
        loadBoard();
    }
    void TearDown() override { tape::releaseSpeech(); }
    RecordingSpeech speech;
};

TEST_F(TapePanelWithoutEngine, GroupStaysUnavailable)
{
    writeRoute(12, plainStops(4));
    // The tape and its folder are in order, so the absent engine is the only reason left for the
    // group to stay disabled.
    writeFile(QStringLiteral("12tp.csv"), "a,1,0\r\n");
    changeOptions([&](Options& o) { o.folders[Options::kBroadcastFolder] = fares.path(); });
    EXPECT_EQ(controlPanel().tapeGroup->title(), QStringLiteral("音合使用不可"));
    setRoute(QStringLiteral("12"), QStringLiteral("1"));
    EXPECT_FALSE(controlPanel().tapeGroup->isEnabled());
    controlPanel().displayClearSwitch->setChecked(true);
    controlPanel().displayClearSwitch->setChecked(false);
    EXPECT_FALSE(controlPanel().tapeGroup->isEnabled());
}

// The demo route as scripts/run.sh starts it: route 12, section 1, リセット,
// then 送り. Stop 2's name scrolls, so the test presses on from inside the
// scroll, as an operator would.
class DemoTape : public TapePanel {
protected:
    void SetUp() override
    {
        TapePanel::SetUp();
        // Replaces the folders set by the base SetUp, so the fares and the tape both come from the
        // demo data and not from the test's folder.
        const QString demo = QStringLiteral(FB_SOURCE_DIR "/data/demo");
        changeOptions([&](Options& o) { o.folders[Options::kFareFolder] = demo; });
        changeOptions([&](Options& o) { o.folders[Options::kBroadcastFolder] = demo; });
    }

    // Presses 送り; while stop 2's name scrolls, runs whileScrolling and then
    // presses 戻し, which speaks nothing, steps back and ends the scroll.
    void forwardThenBack(const std::function<void()>& whileScrolling)
    {
        bool pressed = false;
        // The click on 送り does not return until the scroll is over, so the rest has to happen in
        // this hook, which runs at each wait within that click.
        time.onWait = [&](int) {
            if (pressed || !displayWindow().stopNameStrip->isScrolling())
                return;
            // Set before anything else is done, because whileScrolling and the click on 戻し may
            // wait too and enter this hook again; 戻し must be pressed once only.
            pressed = true;
            whileScrolling();
            click(controlPanel().tapeBackButton);
        };
        click(controlPanel().tapeForwardButton);
        // Without a scroll the hook would never act and the checks in whileScrolling would be
        // skipped unnoticed.
        EXPECT_TRUE(pressed);
    }

    const QString lineOne =
        QStringLiteral("ご乗車ありがとうございます。このバスは、汐見ヶ浦駅前行きです。次は、雲雀ヶ原一丁目です。");
};

TEST_F(DemoTape, ForwardSpeaksLineOneAndStepsTheBoard)
{
    setRouteByKeys(12, 1);
    ASSERT_TRUE(boxes.calls.isEmpty());
    ASSERT_EQ(tape::lineCount(), 30);
    forwardThenBack([&] {
        EXPECT_EQ(speech.spoken(), QStringList{lineOne});
        EXPECT_EQ(stop(), 2);
    });
    EXPECT_EQ(speech.spoken(), QStringList{lineOne});
    EXPECT_EQ(stop(), 1);
}

class DemoTapeAloud : public DemoTape {
protected:
    void SetUp() override
    {
        // Has to come before the base SetUp, which starts speech with whichever factory is set at
        // that time.
        speech::setSpeechEngineFactory({});  // the real engine, on SDL's dummy driver
        DemoTape::SetUp();
    }
};

TEST_F(DemoTapeAloud, SpeechReachesTheMixer)
{
    ASSERT_TRUE(tape::speechReady());
    setRouteByKeys(12, 1);
    MixWatch watch;
    // Armed before the press, so that sound from the very start of the line is noticed.
    watch.arm();
    forwardThenBack([&] { EXPECT_TRUE(watch.awaitLoud()) << "no speech reached the mixer"; });
    click(controlPanel().tapeStopButton);
}

}  // namespace
