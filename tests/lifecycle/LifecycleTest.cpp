// Start-up and shutdown as the program runs them: the order of their steps,
// what the windows look like when the operator first sees them, and the
// confirmed close that ends the process at once.
#include "core/Lifecycle.h"
#include "core/BoardApp.h"
#include "panel/ControlPanel.h"
#include "platform/Files.h"
#include "platform/MessageBox.h"
#include "platform/Process.h"
#include "platform/ScreenFit.h"
#include "platform/WindowShape.h"
#include "settings/OptionsDialog.h"
#include "tests/support/FakeTime.h"
#include "tests/support/ScriptedMsgBox.h"
#include "tests/support/SoundLog.h"
#include "widgets/DisplayWindow.h"
#include "widgets/ScaledBoard.h"
#include "widgets/StopNameStrip.h"

#include <QApplication>
#include <QCloseEvent>
#include <QPushButton>
#include <QScreen>
#include <QTimer>
#include <QWindow>
#include <cstdlib>
#include <gtest/gtest.h>

namespace {

// Runs startBoard and the closing of the windows, and compares the step names reported to an
// observer with the two lists below. The fixture replaces the end of the process by a function
// that notes the call and returns, so the code behind it goes on running in the test; afterEnd
// lets a test act at that point. onStep lets a test look at the windows in the middle of a
// sequence. Message boxes are answered by the test, and a shutdown step may run only after a Yes.
// The last test ends a real process, in a child.
const QStringList startUpSteps = {
    "ResetAllDegits",    "ApplyDefaults", "ShowControlPanel",  "CaptionDisplay", "RoundKeys",      "InitSpeech",
    "RaiseControlPanel", "PlaceDisplay",  "PlaceControlPanel", "ShapeDisplay",   "RefreshDisplay", "LoadIni",
};

// Saving comes before EndProcess because nothing can be saved later: the real end runs neither
// exit handlers nor destructors.
const QStringList shutdownSteps = {
    "SetChimei", "DeleteRgn", "DeleteKeyRegions", "CloseAllSounds", "ReleaseSpeech", "SaveIni", "EndProcess",
};

class Lifecycle : public ::testing::Test {
protected:
    void SetUp() override
    {
        // This name turns up in the display's window title and as the prefix of the sound aliases,
        // 742S1 to 742S4.
        files::setProgramBaseName(QStringLiteral("742"));
        lifecycle::setStepObserver([this](const QString& name) {
            steps << name;
            if (onStep)
                onStep(name);
        });
        // Unlike the real ender this one returns, so the close handling that called it carries on
        // to its own end.
        platform::setProcessEnder([this] {
            steps << QStringLiteral("(process ended)");
            // Read at this very moment, since the depth tells whether the shutdown was called from
            // inside a running scroll.
            scrollDepthAtEnd = board::displayWindow().stopNameStrip->scrollDepth();
            if (afterEnd)
                afterEnd();
        });
    }
    void TearDown() override
    {
        // Both functions capture this. They are removed here because app is destroyed after steps
        // and onStep, and a step reported then would reach members that are gone.
        lifecycle::setStepObserver(nullptr);
        platform::setProcessEnder(nullptr);
        files::setProgramBaseName(QString());
    }

    // Starts the board and forgets the start-up's steps and sounds.
    void start()
    {
        startBoard();
        steps.clear();
        sound.commands.clear();
    }

    // The clock and the sound log are declared before app, so they are in place while the
    // application is built and outlast it.
    FakeTime time;
    SoundLog sound;
    BoardApp app{makeControlPanel};
    QStringList steps;
    std::function<void(const QString&)> onStep;
    // What the test does where the real process would be gone.
    std::function<void()> afterEnd;
    // Stays -1 until the process ender has run, which no real depth can be mistaken for.
    int scrollDepthAtEnd = -1;
};

// Records the keypad keys' outlines at the moment the panel is first shown.
class FirstShowWatcher : public QObject {
public:
    // An event filter sees an event before the panel does, so the outlines recorded are those set
    // before the panel handles its first show.
    explicit FirstShowWatcher(ControlPanel& panel) : controlPanel(panel) { panel.installEventFilter(this); }
    bool eventFilter(QObject*, QEvent* event) override
    {
        // Once masks is filled, later shows are ignored; an outline set after the first show
        // therefore cannot hide a late rounding.
        if (event->type() == QEvent::Show && masks.isEmpty()) {
            for (QPushButton* key : controlPanel.keypadKeys())
                masks << key->mask();
        }
        // False passes the event on, so the panel behaves as it would unwatched.
        return false;
    }
    ControlPanel& controlPanel;
    QList<QRegion> masks;
};

TEST_F(Lifecycle, StartUpRunsItsStepsInOrderAndShowsTheDisplayLast)
{
    FirstShowWatcher watcher(board::controlPanel());
    bool displayHiddenWhileSettingsLoad = false;
    bool panelShownWhileSettingsLoad = false;
    // LoadIni is the last step reported, so the display must still be hidden at this point and
    // become visible between it and the return of startBoard.
    onStep = [&](const QString& name) {
        if (name == QStringLiteral("LoadIni")) {
            displayHiddenWhileSettingsLoad = !app.displayWindow().isVisible();
            panelShownWhileSettingsLoad = board::controlPanel().isVisible();
        }
    };
    startBoard();

    EXPECT_EQ(steps, startUpSteps);
    EXPECT_TRUE(displayHiddenWhileSettingsLoad) << "stored settings apply before the board is seen";
    EXPECT_TRUE(panelShownWhileSettingsLoad);
    EXPECT_TRUE(app.displayWindow().isVisible());
    EXPECT_FALSE(app.hasOptionsDialog()) << "made at its first opening";

    // Comparing with a list of 12 equal regions checks the number of keys along with each outline.
    // The list would be empty if the panel had never been shown.
    const QRegion rounded = roundedRectRegion(QRect(2, 2, 26, 23), QSize(2, 2));
    EXPECT_EQ(watcher.masks, QList<QRegion>(12, rounded)) << "keys are rounded from the first moment";
}

TEST_F(Lifecycle, StartUpCaptionsPlacesAndShapesTheWindows)
{
    startBoard();
    DisplayWindow& display = app.displayWindow();
    ControlPanel& panel = board::controlPanel();

    EXPECT_EQ(display.windowTitle(), QStringLiteral("ルミトラ - 型番:742"));
    EXPECT_EQ(display.pos(), QPoint(0, 0));
    EXPECT_EQ(display.mask(), roundedRectRegion(display.rect(), QSize(1, 1)));
    // Two empty regions would pass the comparison above, so the mask is also checked to hold
    // something.
    EXPECT_FALSE(display.mask().isEmpty());

    const QRect available = panel.screen()->availableGeometry();
    // frameGeometry includes the window frame, so it is the outer corner that meets the corner of
    // the available area.
    EXPECT_EQ(panel.frameGeometry().bottomRight(), available.bottomRight());
    EXPECT_EQ(panel.windowTitle(), QStringLiteral("集中操作盤"));

    // No route yet: stepping and the display clear wait for one.
    EXPECT_FALSE(panel.stepBackButton->isEnabled());
    EXPECT_FALSE(panel.stepForwardButton->isEnabled());
    EXPECT_FALSE(panel.displayClearSwitch->isEnabled());
}

// The test screen (800 x 800) is narrower than the board: the board is drawn
// scaled into the room the panel leaves.
TEST_F(Lifecycle, OnAScreenTooSmallTheScaledBoardLeavesThePanelFree)
{
    startBoard();
    DisplayWindow& display = app.displayWindow();
    ControlPanel& panel = board::controlPanel();
    const QRect available = display.screen()->availableGeometry();
    // On a wider screen the checks below would not test scaling, so the test stops here instead of
    // passing for the wrong reason.
    ASSERT_LT(available.width(), display.width()) << "the case needs a small screen";

    ScaledBoard* scaled = display.scaledBoard();
    ASSERT_NE(scaled, nullptr);
    EXPECT_TRUE(scaled->isVisible());
    // With this attribute Qt treats the display as visible without putting it on the screen; the
    // operator sees the scaled board in its place.
    EXPECT_TRUE(display.testAttribute(Qt::WA_DontShowOnScreen));
    EXPECT_TRUE(available.contains(scaled->frameGeometry()));
    EXPECT_FALSE(scaled->frameGeometry().intersects(panel.frameGeometry()));
    EXPECT_EQ(scaled->frameGeometry(), screenfit::boardBeside(available, panel.frameGeometry(), display.size()));

    // Full screen and back to the same place.
    display.showFullScreenOn(0);
    display.leaveFullScreen();
    // The pointer is compared, so leaving full screen must bring back the same widget and not
    // build another.
    EXPECT_EQ(display.scaledBoard(), scaled);
    EXPECT_TRUE(scaled->isVisible());
    EXPECT_FALSE(scaled->frameGeometry().intersects(panel.frameGeometry()));
}

TEST_F(Lifecycle, YesRunsTheShutdownInOrderAndEndsTheProcess)
{
    start();
    ScriptedMsgBox box(msgbox::Answer::Yes);
    // Puts something on the strip, so that clearing it makes a difference that can be seen.
    app.displayWindow().stopNameStrip->showName(QStringLiteral("駅前"));

    // The question, its answer and all the steps run inside this call, so the results can be
    // checked right after it.
    board::controlPanel().close();

    QStringList expected = shutdownSteps;
    expected << QStringLiteral("(process ended)");
    EXPECT_EQ(steps, expected);
    ASSERT_EQ(box.calls.size(), 1);
    EXPECT_EQ(box.calls[0].prompt, QStringLiteral("ルミトラを終了しますか？"));
    EXPECT_EQ(box.calls[0].style, msgbox::Buttons::YesNo | msgbox::Icon::Question);
    EXPECT_EQ(box.calls[0].title, QStringLiteral("ルミトラの終了確認"));

    // A new strip showing an empty name supplies the expected picture, so the test needs no
    // knowledge of how a blank strip is drawn.
    StopNameStrip blank;
    blank.showName(QString());
    EXPECT_EQ(app.displayWindow().stopNameStrip->stripImage(), blank.stripImage()) << "the strip is cleared";
    EXPECT_EQ(board::controlPanel().keyRegions, (std::array<QRegion, 12>{}));
    for (const char* alias : {"742S1", "742S2", "742S3", "742S4"})
        EXPECT_TRUE(sound.commands.contains(QStringLiteral("close ") + QLatin1String(alias))) << alias;
}

TEST_F(Lifecycle, NoLeavesEverythingAsItWas)
{
    start();
    ScriptedMsgBox box(msgbox::Answer::No);
    BoardPosition& position = app.boardPosition();
    // A value other than a fresh start's is needed to notice a reset, so the position is moved
    // before the refused closes.
    position.currentIndex = 4;
    StopNameStrip& strip = *app.displayWindow().stopNameStrip;
    strip.showName(QStringLiteral("駅前"));
    const QImage stripBefore = strip.stripImage();

    struct Close {
        const char* kind;
        std::function<void()> close;
    };
    // The closes run one after another on the same board, so each one also shows that the No
    // before it left the program able to ask again.
    const Close closes[] = {
        {"the program closes the panel", [&] { board::controlPanel().close(); }},
        {"the window system closes the panel",
         [&] {
             QCloseEvent event;
             // Sent to the native window behind the widget, the way a close from the window system
             // arrives, and not through QWidget::close().
             QCoreApplication::sendEvent(board::controlPanel().windowHandle(), &event);
         }},
        {"every window is closed, as at logging off", [] { QApplication::closeAllWindows(); }},
        {"the display window is closed", [&] { app.displayWindow().close(); }},
    };
    for (const Close& c : closes) {
        SCOPED_TRACE(c.kind);
        box.calls.clear();
        c.close();
        // Closing all windows reaches more than one window, yet the operator must get a single
        // question from it.
        EXPECT_EQ(box.calls.size(), 1) << "asked once";
        EXPECT_TRUE(steps.isEmpty()) << steps.join(u' ').toStdString();
        EXPECT_TRUE(board::controlPanel().isVisible());
        EXPECT_TRUE(app.displayWindow().isVisible());
        EXPECT_EQ(position.currentIndex, 4);
        EXPECT_EQ(strip.stripImage(), stripBefore);
        EXPECT_TRUE(sound.commands.isEmpty()) << "no sound is closed";
    }
}

TEST_F(Lifecycle, ASecondCloseWhileTheQuestionIsOpenIsNotAskedAgain)
{
    start();
    int asked = 0;
    // Closes the panel again from inside the question. If that close asked too, the handler would
    // call itself without end; instead the count stays at 1.
    setMessageBoxHandler([&](const MessageBoxCall&) {
        ++asked;
        board::controlPanel().close();
        return msgbox::Answer::No;
    });
    board::controlPanel().close();
    // The handler refers to the local variable asked, so it is removed before the test returns.
    setMessageBoxHandler(nullptr);
    EXPECT_EQ(asked, 1);
    EXPECT_TRUE(board::controlPanel().isVisible());
}

TEST_F(Lifecycle, ClosingWhileALongNameScrollsEndsAtOnceFromInsideTheScroll)
{
    start();
    ScriptedMsgBox box(msgbox::Answer::Yes);
    StopNameStrip& strip = *app.displayWindow().stopNameStrip;
    int depthAtClose = -1;
    // The operator closes the panel once the name is scrolling.
    QTimer operatorCloses;
    // An interval of 0 fires whenever events are processed. The scroll processes events while it
    // runs, which is how the close gets in before showName returns.
    operatorCloses.setInterval(0);
    QObject::connect(&operatorCloses, &QTimer::timeout, [&] {
        if (!strip.isScrolling())
            return;
        // Stopped before the close, so that it cannot fire again while the question or the
        // shutdown is running.
        operatorCloses.stop();
        depthAtClose = strip.scrollDepth();
        board::controlPanel().close();
    });
    operatorCloses.start();
    // The empty name of the shutdown leaves the scroll running; a real
    // process is gone by then, and the test stops it with another name.
    afterEnd = [&] { strip.showName(QStringLiteral("終点")); };
    // This call returns only after the whole shutdown has run inside it and afterEnd has stopped
    // the scroll. The depth is 1 at the close and still 1 at the end of the process, as the checks
    // below expect.
    strip.showName(QStringLiteral("県立総合運動公園北口バスターミナル"));

    EXPECT_EQ(depthAtClose, 1);
    EXPECT_EQ(scrollDepthAtEnd, 1) << "the process ends before the scroll unwinds";
    QStringList expected = shutdownSteps;
    expected << QStringLiteral("(process ended)");
    EXPECT_EQ(steps, expected);
}

TEST(EndProcess, LeavesWithCodeZeroRunningNoExitHandlersOrDestructors)
{
    // The threadsafe style starts the test program afresh for the child, instead of continuing in
    // a fork of a process that may have other threads.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // Each wrong way out has its own code: 3 for an exit handler, 4 for the destructor of loud, 5
    // if endProcess returns. Code 0 is left only when none of them happened.
    EXPECT_EXIT(
        {
            std::atexit([] { std::_Exit(3); });
            struct Loud {
                ~Loud() { std::_Exit(4); }
            } loud;
            platform::endProcess();
            std::_Exit(5);
        },
        ::testing::ExitedWithCode(0), "");
}

}  // namespace
