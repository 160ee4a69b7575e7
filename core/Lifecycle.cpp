/*
 * Runs start-up and shutdown as ordered step tables. StartBoard creates the display window,
 * redirects its close to the panel, runs the load steps and shows it. ShutdownBoard releases
 * resources and saves the settings before the process ends. The windows are reached through the
 * board accessors, which create them on first use, so the order of the steps also decides when a
 * window comes into being.
 */
#include "core/Lifecycle.h"

#include "core/BoardApp.h"
#include "core/PanelVerbs.h"
#include "core/mdl742_000.h"
#include "platform/Process.h"
#include "platform/WindowShape.h"
#include "settings/frmOption.h"
#include "settings/mdlIniIo.h"
#include "sound/mdlQ_Tape.h"
#include "sound/mdlSndAPI.h"
#include "widgets/ChimeiCtl_A.h"
#include "widgets/Form1.h"

#include <QEvent>
#include <QGuiApplication>
#include <QScreen>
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
    panel.Form_Load();
    panel.panelWindow().show();
}

// The panel's outer rectangle at the bottom-right corner of the screen's
// available area (clear of task bars).
void placeAtBottomRight(QWidget& window)
{
    // A window may have no screen of its own, and the primary one can be missing too; then the
    // window stays where it is.
    QScreen* screen = window.screen() ? window.screen() : QGuiApplication::primaryScreen();
    if (!screen)
        return;
    const QRect available = screen->availableGeometry();
    // The frame counts as well, or the title bar and borders would push the window off the edge.
    // An 800 x 600 frame in a 1920 x 1040 area at 0,0 goes to 1120,440.
    const QSize outer = window.frameGeometry().size();
    window.move(available.x() + available.width() - outer.width(),
                available.y() + available.height() - outer.height());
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
    Form1& form = board::form1();
    const QRect client = form.rect();
    // QRect::right() is left + width - 1, so a width of 800 gives 799 and needs the 1 added back.
    SetWindowRgn(&form, CreateRoundRectRgn(0, 0, client.right() + 1, client.bottom() + 1, 1, 1));
}

}  // namespace

void Form1_Load()
{
    lifecycle::runSteps({
        {"ResetAllDegits", ResetAllDegits},
        {"ApplyDefaults", ApplyDefaults},
        {"LoadOptions", [] { board::option(); }},
        {"ShowControlPanel", showControlPanel},
        {"RaiseControlPanel", [] { board::panel().panelWindow().raise(); }},
        {"PlaceDisplay", [] { board::form1().move(0, 0); }},
        {"PlaceControlPanel", [] { placeAtBottomRight(board::panel().panelWindow()); }},
        {"ShapeDisplay", shapeDisplayWindow},
        {"RefreshDisplay", [] { board::form1().update(); }},
        {"LoadIni", [] { LoadIni(board::settingsHost()); }},
    });
}

void StartBoard()
{
    Form1& display = board::form1();
    // The display window is the filter's parent and deletes it.
    display.installEventFilter(new DisplayCloseToPanel(&display));
    Form1_Load();
    display.show();
}

void ShutdownBoard()
{
    // Saving comes before EndProcess and while the windows still exist, since SaveIni reads the
    // board through them.
    lifecycle::runSteps({
        {"SetChimei", [] { board::form1().ChimeiCtl->SetChimei(QString()); }},
        {"DeleteRgn", [] { board::form1().DeleteRgn(); }},
        {"DeleteKeyRegions", [] { board::panel().releaseKeyRegions(); }},
        {"CloseAllSounds", CloseAllSounds},
        {"ReleaseSpeech", ReleaseSpeech},
        {"SaveIni", [] { SaveIni(board::settingsHost()); }},
        {"EndProcess", platform::EndProcess},
    });
}
