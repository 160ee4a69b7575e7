#include "core/Lifecycle.h"

#include "core/BoardApp.h"
#include "core/BoardDefaults.h"
#include "core/PanelVerbs.h"
#include "platform/Process.h"
#include "platform/ScreenFit.h"
#include "platform/WindowShape.h"
#include "settings/SettingsStore.h"
#include "sound/SoundPlayer.h"
#include "sound/Tape.h"
#include "widgets/DisplayWindow.h"
#include "widgets/StopNameStrip.h"

#include <QEvent>
#include <utility>

namespace lifecycle {

namespace {
StepObserver& currentObserver()
{
    // Built at the first call and shared by runSteps and setStepObserver; it starts out empty,
    // which means that nobody listens.
    static StepObserver current;
    return current;
}
}  // namespace

void runSteps(std::initializer_list<Step> steps)
{
    for (const Step& step : steps) {
        if (currentObserver())
            currentObserver()(QString::fromUtf8(step.name));
        step.run();
    }
}

void setStepObserver(StepObserver observer) { currentObserver() = std::move(observer); }

}  // namespace lifecycle

namespace {

void showControlPanel()
{
    PanelVerbs& panel = board::panel();
    panel.load();
    panel.panelWindow().show();
}

// The display window has no close button; a close that reaches it anyway
// (a key of the window system, logging off) is the panel's to confirm, so
// that the board never disappears while the program goes on.
class DisplayCloseToPanel : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() != QEvent::Close)
            return false;
        // Ignoring the event tells Qt that the close was refused, and returning true keeps it from
        // the window's own handler.
        event->ignore();
        board::panel().panelWindow().close();
        return true;
    }
};

void shapeDisplayWindow()
{
    DisplayWindow& form = board::displayWindow();
    const QRect client = form.rect();
    setWindowShape(&form, roundedRectRegion(client, QSize(1, 1)));
}

// On a screen too small for the board beside the control panel (a small
// screen at a large scale), the board is drawn scaled into the room the
// panel leaves, so that neither covers the other's controls.
void fitDisplayBesidePanel(DisplayWindow& display)
{
    const QRect frame = screenfit::boardBeside(display, board::panel().panelWindow());
    if (frame.isValid())
        display.showScaledIn(frame);
}

}  // namespace

void makeBoardWindows()
{
    board::panel();
    board::displayWindow();
}

void loadBoard()
{
    lifecycle::runSteps({
        {"ResetAllDegits", blankFareCells},
        {"ApplyDefaults", applyDefaults},
        {"ShowControlPanel", showControlPanel},
        {"RaiseControlPanel", [] { board::panel().panelWindow().raise(); }},
        {"PlaceDisplay", [] { board::displayWindow().move(0, 0); }},
        {"PlaceControlPanel", [] { screenfit::placeAtBottomRight(board::panel().panelWindow()); }},
        {"ShapeDisplay", shapeDisplayWindow},
        {"RefreshDisplay", [] { board::displayWindow().update(); }},
        {"LoadIni", [] { settings::load(board::settingsHost()); }},
    });
}

void startBoard()
{
    DisplayWindow& display = board::displayWindow();
    display.installEventFilter(new DisplayCloseToPanel(&display));
    loadBoard();
    fitDisplayBesidePanel(display);
    display.show();
}

void shutdownBoard()
{
    lifecycle::runSteps({
        {"SetChimei", [] { board::displayWindow().stopNameStrip->showName(QString()); }},
        {"DeleteRgn", [] { board::displayWindow().releaseWindowRegion(); }},
        {"DeleteKeyRegions", [] { board::panel().releaseKeyRegions(); }},
        {"CloseAllSounds", sound::closeAllSounds},
        {"ReleaseSpeech", tape::releaseSpeech},
        {"SaveIni", [] { settings::save(board::settingsHost()); }},
        {"EndProcess", platform::endProcess},
    });
}
