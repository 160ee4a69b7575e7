#include "core/RouteSet.h"

#include "core/BoardApp.h"
#include "core/BoardComposition.h"
#include "core/FareTable.h"
#include "core/FareTableFile.h"
#include "core/PanelVerbs.h"
#include "core/RunFolders.h"
#include "core/TicketPreviewStep.h"
#include "platform/MessageBox.h"
#include "platform/Timing.h"
#include "platform/VbError.h"
#include "settings/Options.h"
#include "sound/SoundPlayer.h"
#include "sound/Tape.h"
#include "widgets/DisplayWindow.h"
#include "widgets/FareCell.h"
#include "widgets/StopNameStrip.h"

#include <QComboBox>
#include <QLineEdit>
#include <QRadioButton>

namespace routeset {
namespace {

constexpr int kMaxSection = 300;

// The leading decimal digits of a text as a number (what a numeric
// conversion of an entry field reads), saturated well above any limit.
qint64 leadingNumber(const QString& text)
{
    // Reading stops at the first character that is no digit: "12a" gives 12, and "abc" or an empty
    // text gives 0.
    qint64 value = 0;
    for (QChar c : text.trimmed()) {
        if (!c.isDigit() || c.digitValue() < 0)
            break;
        // Capped after each digit, so that a long entry cannot overflow the next multiplication.
        value = std::min<qint64>(value * 10 + c.digitValue(), 1'000'000'000);
    }
    return value;
}

void lampTest(DisplayWindow& form)
{
    for (FareCell* cell : form.fareCells)
        cell->lightAllSegments();
    platform::runPendingEvents();
    platform::sleep(kLampTestMs);
}

void zeroCells(DisplayWindow& form)
{
    for (FareCell* cell : form.fareCells)
        cell->setValue(QVariant::fromValue<short>(0));
}

// The fare table part of the route set: reads and checks the route's file,
// stores the table, sets the board position and shows the first stop.
// Every failure is a VbError.
void loadAndShow(const QString& farePath, int startSection)
{
    FareTableFile file(farePath);
    file.checkExists();
    const int16_t count = file.openAndReadCount();
    if (count == 0) {
        file.close();
        showMessageBox(QStringLiteral("指定した系統はデータの数が0(未登録)の可能性があります..."));
        return;
    }
    if (count - 1 < startSection) {
        file.close();
        showMessageBox(
            QStringLiteral("指定した区間はデータの数よりも多いです...\r\n  解決法：正しい区間を入力して下さい."));
        return;
    }
    if (count > fare::kStops) {
        file.close();
        throw VbError(vberr::SubscriptOutOfRange);
    }
    // Read the whole table before anything changes, so that a damaged
    // file leaves the old table, count and stop in force.
    const std::vector<StopRecord> records = file.readRecords(count);
    file.close();
    board::fareTable().replaceStops(records);
    BoardPosition& position = board::boardPosition();
    position.currentIndex = startSection - 1;
    position.recordCount = count;

    DisplayWindow& form = board::displayWindow();
    form.stopNameStrip->showName(QStringLiteral("系統設定"));
    lampTest(form);
    zeroCells(form);
    board::panel().enableStepping();
    board::keepRouteDate();
    board::showStop(position.currentStop());
}

void reportFailure(const VbError& error)
{
    if (error.number() == vberr::FileNotFound)
        showMessageBox(QStringLiteral("指定した系統のデータがありません..."));
    else
        showMessageBox(error.description());
}

// The step sound for the stop just reached, or empty for none.
QString stepSound(const StopRecord& stop)
{
    const Options& option = board::options();
    if (option.stepSoundRule == SoundRule::Always)
        return option.stepSound;
    const int column = choiceNumber(option.stepSoundColumn);
    if (column < 1 || column > fare::kColumns)
        return {};
    const int value = stop.columns[column - 1];
    if (value < 1 || value > static_cast<int>(option.stepSoundsByValue.size()))
        return {};
    return option.stepSoundsByValue[value - 1];
}

// The step sound of stop s, then stop s on the board.
void showSteppedStop(int stop)
{
    const QString soundFile = stepSound(board::fareTable().stops[stop - 1]);
    if (!soundFile.isEmpty()) {
        const bool sync = board::options().stepPlayback == Playback::Sync;
        sound::playSoundFile(soundFile, sound::Channel::S2, sync ? sound::Wait::UntilEnd : sound::Wait::No);
    }
    board::showStop(stop);
}

}  // namespace

// Converting to a number and back drops leading zeros, so "007" looks for route 7; an entry
// without digits becomes "0".
QString routeNumber(const QString& routeText) { return QString::number(leadingNumber(routeText)); }

int startSection(const QString& sectionText)
{
    const qint64 value = leadingNumber(sectionText);
    if (value == 0)
        return 1;
    return static_cast<int>(std::min<qint64>(value, kMaxSection));
}

void setRoute(const RouteEntry& entry)
{
    const QString fareFolder = folderInUse(Options::kFareFolder);
    const QString tapeFolder = folderInUse(Options::kBroadcastFolder);
    sound::playSoundFile(board::options().routeSetSound, sound::Channel::S1);

    BoardPosition& position = board::boardPosition();
    position.routeText = entry.route;
    position.startSection = startSection(entry.section);
    const QString route = routeNumber(position.routeText);
    try {
        // Before the fare table: the route's tape is loaded even when its
        // table is then refused. The tape keeps its own faults.
        tape::load(tapeFolder, route);
        loadAndShow(fareFolder + route + QStringLiteral(".hy3"), position.startSection);
    } catch (const VbError& error) {
        reportFailure(error);
    }
}

void stepBack()
{
    BoardPosition& position = board::boardPosition();
    if (!position.hasRoute() || position.atFirstStop())
        return;
    --position.currentIndex;
    showSteppedStop(position.currentStop());
}

void stepForward()
{
    BoardPosition& position = board::boardPosition();
    if (!position.hasRoute() || position.atLastStop())
        return;
    ++position.currentIndex;
    showSteppedStop(position.currentStop());
}

}  // namespace routeset
