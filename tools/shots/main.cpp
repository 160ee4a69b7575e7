// shots OUTDIR: starts the board in the current folder (the demo route's),
// drives it as an operator would and writes the README's pictures:
//   startup.png      the whole screen right after start-up
//   screen.png       the whole screen after a route set and a few steps
//   board.png        the display window alone
//   panel-wide.png   the control panel with its preview widened, showing
//                    the ticket of the barcode sample plug-in
//   ticket-preview.png  the preview area alone
//   screen-wide.png  the whole screen with the widened panel kept on it
//   panel.png        the control panel after the route set, keypad in front
//   panel-lists.png  the control panel with the digit lists in front
//   backlight-on1.png, backlight-on2.png  the display window at ON1 and ON2
//   scrolling.png    the display window while a long name scrolls
//   gtfs-dialog.png  the control panel's オープンデータから路線を読み込む...
//                    dialog on the sample feed, two boards picked
//   voice-readings.png  the tape's 調整 dialog on its 読み page
// Under a real X server (Xvfb with a window manager) the screen picture
// shows the windows with their frames; on the offscreen platform it is
// put together from the two windows.
#include "core/BoardApp.h"
#include "core/Lifecycle.h"
#include "opendata/FeedImportDialog.h"
#include "panel/ControlPanel.h"
#include "panel/GraphicalButton.h"
#include "platform/Fonts.h"
#include "platform/Grab.h"
#include "platform/QtTranslations.h"
#include "platform/VoiceDialog.h"
#include "settings/OptionsDialog.h"
#include "sound/Tape.h"
#include "widgets/Backlight.h"
#include "widgets/DisplayWindow.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QGuiApplication>
#include <QLineEdit>
#include <QListWidget>
#include <QPainter>
#include <QScreen>
#include <QTabWidget>
#include <QTimer>
#include <QTreeWidget>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <vector>

namespace {

QString outDir;

void save(const QImage& image, const char* name)
{
    const QString path = QDir(outDir).filePath(QString::fromLatin1(name));
    if (!image.save(path))
        std::fprintf(stderr, "shots: cannot write %s\n", qPrintable(path));
}

QImage screenPicture()
{
    if (QGuiApplication::platformName() != QLatin1String("offscreen"))
        return QGuiApplication::primaryScreen()->grabWindow(0).toImage();
    QImage screen(QGuiApplication::primaryScreen()->size(), QImage::Format_RGB32);
    screen.fill(Qt::black);
    QPainter p(&screen);
    for (QWidget* w : {static_cast<QWidget*>(&board::displayWindow()), static_cast<QWidget*>(&board::controlPanel())})
        p.drawImage(w->pos(), grabWidget(w));
    return screen;
}

struct Action {
    int delayMs;  // after the previous action started
    std::function<void()> run;
};

ControlPanel& controlPanel() { return board::controlPanel(); }

// The ticket preview switched on with the barcode sample, as an operator
// sets it on the options dialog's last page.
void choosePlugin()
{
    const QString plugin = QDir::current().absoluteFilePath(QStringLiteral("../plugins/barcode/barcode.4sp"));
    Options options = board::options();
    options.ticketPreviewUsed = Qt::Checked;
    if (board::optionsDialog().offerPlugin(QDir::cleanPath(plugin)))
        options.pluginFile = QDir::cleanPath(plugin);
    else
        std::fprintf(stderr, "shots: the barcode sample plug-in is not accepted\n");
    board::setOptions(options);
    controlPanel().companyCombo->setCurrentIndex(0);
}

// The digit lists in front, with a route and section chosen in them.
void showListsWith(const std::vector<int>& route, const std::vector<int>& section)
{
    for (size_t i = 0; i < route.size(); ++i)
        controlPanel().routeDigitLists[i]->setCurrentRow(route[i]);
    for (size_t i = 0; i < section.size(); ++i)
        controlPanel().sectionDigitLists[i]->setCurrentRow(section[i]);
    controlPanel().showEntry(ControlPanel::Entry::DigitLists);
}

// The import dialog on the sample feed with the first two boards picked,
// as the operator sees it before pressing 読み込む.
FeedImportDialog& importDialog()
{
    static FeedImportDialog dialog(&controlPanel());
    return dialog;
}

void showImportDialog()
{
    FeedImportDialog& dialog = importDialog();
    dialog.openFeed(QDir::cleanPath(QDir::current().absoluteFilePath(QStringLiteral("../gtfs-sample"))));
    for (int row : {0, 1})
        dialog.routesList->topLevelItem(row)->setSelected(true);
    dialog.show();
}

// The voice dialog that the tape's 調整 opens, on its 読み page with two
// entries.
QImage readingsPagePicture()
{
    speech::ReadingsEdit edit{{{QStringLiteral("七戸十和田駅"), QStringLiteral("しちのへとわだえき")},
                               {QStringLiteral("三沢"), QStringLiteral("みさわ")}},
                              {},
                              {}};
    speech::VoiceDialog dialog(&controlPanel(), tape::kSettingsTitle, {}, {}, edit);
    dialog.pages->setCurrentWidget(dialog.readingsPage);
    dialog.show();
    QCoreApplication::processEvents();
    return grabWidget(&dialog);
}

// The operator's session. Actions run from timers, so that each one also
// runs while an earlier action is still inside the strip's scroll loop.
const std::vector<Action>& session()
{
    static const std::vector<Action> actions = [] {
        std::vector<Action> a;
        a.push_back({500, [] {
                         save(screenPicture(), "startup.png");
                         choosePlugin();
                     }});
        // 系統 1 2, 区間 1, リセット: the lamp test, then stop 1.
        a.push_back({300, [] {
                         controlPanel().chooseRouteField();
                         controlPanel().pressDigit(1);
                         controlPanel().pressDigit(2);
                         controlPanel().chooseSectionField();
                         controlPanel().pressDigit(1);
                         controlPanel().setRoute(ControlPanel::Entry::Keypad);
                     }});
        // データ送り to stop 6.
        for (int i = 0; i < 5; ++i)
            a.push_back({i == 0 ? 3500 : 400, [] { controlPanel().stepForward(); }});
        a.push_back({600, [] {
                         save(screenPicture(), "screen.png");
                         save(grabWidget(&board::displayWindow()), "board.png");
                         save(grabWidget(&controlPanel()), "panel.png");
                         showListsWith({0, 0, 0, 1, 2}, {0, 0, 6});
                     }});
        a.push_back({300, [] {
                         save(grabWidget(&controlPanel()), "panel-lists.png");
                         controlPanel().showEntry(ControlPanel::Entry::Keypad);
                         controlPanel().backlightSwitches[backlight::kOn1]->setChecked(true);
                     }});
        a.push_back({300, [] {
                         save(grabWidget(&board::displayWindow()), "backlight-on1.png");
                         controlPanel().backlightSwitches[backlight::kOn2]->setChecked(true);
                     }});
        a.push_back({300, [] {
                         save(grabWidget(&board::displayWindow()), "backlight-on2.png");
                         controlPanel().backlightSwitches[backlight::kOff]->setChecked(true);
                         controlPanel().previewSwitch->setChecked(true);
                     }});
        a.push_back({400, [] {
                         const QImage wide = grabWidget(&controlPanel());
                         save(wide, "panel-wide.png");
                         save(wide.copy(QRect(ControlPanel::kNarrowClientWidth, 0,
                                              wide.width() - ControlPanel::kNarrowClientWidth, wide.height())),
                              "ticket-preview.png");
                         save(screenPicture(), "screen-wide.png");
                         controlPanel().previewSwitch->setChecked(false);
                     }});
        // Stop 9 has a long name: the picture shows it scrolling.
        for (int i = 0; i < 3; ++i)
            a.push_back({400, [] { controlPanel().stepForward(); }});
        a.push_back({3000, [] {
                         save(grabWidget(&board::displayWindow()), "scrolling.png");
                         showImportDialog();
                     }});
        a.push_back({400, [] {
                         save(grabWidget(&importDialog()), "gtfs-dialog.png");
                         save(readingsPagePicture(), "voice-readings.png");
                         std::_Exit(0);
                     }});
        return a;
    }();
    return actions;
}

void runFrom(size_t index)
{
    if (index >= session().size())
        return;
    // The next action is due whether or not this one returns.
    if (index + 1 < session().size())
        QTimer::singleShot(session()[index + 1].delayMs, [index] { runFrom(index + 1); });
    session()[index].run();
}

}  // namespace

int main(int argc, char** argv)
{
    QApplication qt(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: shots OUTDIR  (run in the demo route's folder)\n");
        return 2;
    }
    outDir = QString::fromLocal8Bit(argv[1]);
    installFontSubstitutions();
    installQtTranslations();
    BoardApp app{makeControlPanel};
    startBoard();
    QTimer::singleShot(session().front().delayMs, [] { runFrom(0); });
    return qt.exec();
}
