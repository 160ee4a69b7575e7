/*
 * Carries out commands on the board by working the control panel's own widgets and the timetable
 * run, so a command takes the same path as a press on the panel. A command that returns a string
 * gives an empty one when nothing was refused, otherwise the reason as text for the user. Panel
 * commands first check their input and whether the control is enabled, then press it inside
 * reported(), which turns the message boxes of that press into the returned text. Presses can
 * nest, so their reports are kept on one shared stack. boardState() only reads.
 */
#include "remote/BoardControl.h"

#include "core/BoardApp.h"
#include "core/FareTable.h"
#include "core/RouteSet.h"
#include "panel/ControlPanel.h"
#include "platform/MessageBox.h"
#include "remote/TimetableRun.h"
#include "widgets/DisplayWindow.h"
#include "widgets/FareCell.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QFrame>
#include <QGroupBox>
#include <algorithm>
#include <functional>
#include <vector>

namespace remote {
namespace {

constexpr int kRouteDigits = 5;
constexpr int kSectionDigits = 3;
constexpr int kLastSection = 300;

// Takes ASCII digits only, so full-width digits, signs, blanks and empty text fail. The length
// limit keeps a later toInt() from overflowing.
bool isDigits(const QString& text, int maxLength)
{
    return !text.isEmpty() && text.size() <= maxLength &&
           std::all_of(text.begin(), text.end(), [](QChar c) { return c >= u'0' && c <= u'9'; });
}

// The reports of the presses in progress, innermost last.
std::vector<MessageReport*>& pressReports()
{
    static std::vector<MessageReport*> reports;
    return reports;
}

// Runs a press with message boxes kept back: their text is the refusal.
QString reported(const std::function<void()>& press)
{
    MessageReport report;
    // The stack holds the address of a local, so the entry must be gone before this function
    // returns. It is found by address, not popped as the last one.
    pressReports().push_back(&report);
    press();
    pressReports().erase(std::find(pressReports().begin(), pressReports().end(), &report));
    return report.prompts().join(u'\n');
}

// Whether a control can be pressed now: it and every container up to the
// panel are enabled (a disabled group disables its buttons).
bool usable(const QWidget* control) { return control->isEnabled(); }

// click() does nothing on a disabled button, which would look like success; hence the check first,
// with the caller's reason.
QString pressButton(QAbstractButton* button, const QString& whyNot)
{
    if (!usable(button))
        return whyNot;
    return reported([button] { button->click(); });
}

const QString kNoRoute = QStringLiteral("系統が設定されていないか、表示消去中です");
const QString kNoTape = QStringLiteral("放送データがないか、音声合成が使えないか、表示消去中です");

}  // namespace

// Ends only the innermost report, and does nothing when no press is in progress.
void endPressReport()
{
    if (!pressReports().empty())
        pressReports().back()->end();
}

QString setRoute(const QString& route, const QString& section)
{
    if (!isDigits(route, kRouteDigits))
        return QStringLiteral("系統は数字 1～%1 桁です: %2").arg(kRouteDigits).arg(route);
    // An empty section is allowed and passed on as it is. Otherwise "007" passes as 7, while "000"
    // and "301" are refused.
    if (!section.isEmpty() &&
        (!isDigits(section, kSectionDigits) || section.toInt() < 1 || section.toInt() > kLastSection))
        return QStringLiteral("区間は 1～%1 です: %2").arg(kLastSection).arg(section);
    ControlPanel& panel = board::controlPanel();
    if (!usable(panel.keypadFrame))
        return QStringLiteral("表示消去中は系統を設定できません");
    return reported([&] { panel.typeRoute({route, section}); });
}

QString stepForward() { return pressButton(board::controlPanel().stepForwardButton, kNoRoute); }

QString stepBack() { return pressButton(board::controlPanel().stepBackButton, kNoRoute); }

namespace {
QString setDisplayCleared(bool cleared)
{
    GraphicalButton* clearSwitch = board::controlPanel().displayClearSwitch;
    if (!usable(clearSwitch))
        return QStringLiteral("系統が設定されていません");
    // setChecked() with the state the switch already has emits no toggled signal, so repeating a
    // command changes nothing.
    return reported([&] { clearSwitch->setChecked(cleared); });
}
}  // namespace

QString clearDisplay() { return setDisplayCleared(true); }

QString restoreDisplay() { return setDisplayCleared(false); }

QString tapeForward() { return pressButton(board::controlPanel().tapeForwardButton, kNoTape); }

QString tapeBack() { return pressButton(board::controlPanel().tapeBackButton, kNoTape); }

QString tapeStop() { return pressButton(board::controlPanel().tapeStopButton, kNoTape); }

QString setBacklight(const QString& state)
{
    // The order must match backlightSwitches, since the index of the name picks the switch: "ON2"
    // is lowered to "on2" and gives index 2.
    static const QStringList kNames = {QStringLiteral("off"), QStringLiteral("on1"), QStringLiteral("on2")};
    const qsizetype index = kNames.indexOf(state.toLower());
    if (index < 0)
        return QStringLiteral("バックライトは off、on1、on2 のどれかです: %1").arg(state);
    GraphicalButton* backlightSwitch = board::controlPanel().backlightSwitches.at(size_t(index));
    // Asking for the state already set succeeds, even while the switch is disabled.
    if (backlightSwitch->isChecked())
        return {};
    return pressButton(backlightSwitch, QStringLiteral("バックライトは今は切り替えられません"));
}

QString setLateNightFares(bool on)
{
    QCheckBox* lateNight = board::controlPanel().lateNightSwitch;
    if (!usable(lateNight))
        return QStringLiteral("表示消去中は深夜料金を切り替えられません");
    return reported([&] { lateNight->setChecked(on); });
}

QString startRun(int speed)
{
    return reported([speed] { timetableRun().startOrShowWhy(speed); });
}

QString pauseRun()
{
    if (!timetableRun().isGoing() || timetableRun().isPaused())
        return QStringLiteral("動いている自動運行がありません");
    timetableRun().pause();
    return {};
}

QString resumeRun()
{
    if (!timetableRun().isPaused())
        return QStringLiteral("一時停止中の自動運行がありません");
    timetableRun().resume();
    return {};
}

QString stopRun()
{
    if (!timetableRun().isGoing())
        return QStringLiteral("自動運行は動いていません");
    timetableRun().stop();
    return {};
}

BoardState boardState()
{
    BoardState state;
    const BoardPosition& position = board::boardPosition();
    // Without a route these four fields keep their defaults; the fares and flags below are filled
    // in either way.
    if (position.hasRoute()) {
        state.route = routeset::routeNumber(position.routeText);
        state.section = position.startSection;
        state.stop = position.currentStop();
        const auto& stops = board::fareTable().stops;
        // An index outside the fare table leaves the stop name at its default instead of reading
        // past the list.
        if (position.currentIndex >= 0 && position.currentIndex < static_cast<int>(stops.size()))
            state.stopName = stops[size_t(position.currentIndex)].name;
    }
    for (const FareCell* cell : board::displayWindow().fareCells)
        state.fares << cell->displayText();
    state.displayCleared = board::controlPanel().displayClearSwitch->isChecked();
    state.runGoing = timetableRun().isGoing();
    return state;
}

}  // namespace remote
