#include "core/RouteSet.h"

#include "core/BoardApp.h"
#include "core/BoardComposition.h"
#include "core/FareTableFile.h"
#include "core/LoadedRoute.h"
#include "core/PanelVerbs.h"
#include "core/RunFolders.h"
#include "core/TicketPreviewStep.h"
#include "platform/MessageBox.h"
#include "platform/Timing.h"
#include "platform/VbError.h"
#include "settings/OptionsDialog.h"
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

constexpr int16_t kMaxSection = 300;

// The leading decimal digits of a text as a number (what a numeric
// conversion of an entry field reads), saturated well above any limit.
qint64 leadingNumber(const QString& text)
{
    qint64 value = 0;
    for (QChar c : text.trimmed()) {
        if (!c.isDigit() || c.digitValue() < 0)
            break;
        value = std::min<qint64>(value * 10 + c.digitValue(), 1'000'000'000);
    }
    return value;
}

void lampTest(DisplayWindow& form)
{
    for (FareCell* cell : form.fareCells())
        cell->reset(true);
    platform::runPendingEvents();
    platform::sleep(kLampTestMs);
}

void zeroCells(DisplayWindow& form)
{
    for (FareCell* cell : form.fareCells())
        cell->setValue(QVariant::fromValue<short>(0));
}

// Steps 7 to 19 of the route set; every failure is a VbError.
void loadAndShow(const QString& farePath)
{
    LoadedRoute& data = board::loadedRoute();
    FareTableFile file(farePath);
    file.checkExists();
    const int16_t count = file.openAndReadCount();
    if (count == 0) {
        file.close();
        showMessageBox(QStringLiteral("指定した系統はデータの数が0(未登録)の可能性があります..."));
        return;
    }
    if (count - 1 < data.startSection) {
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
    data.replaceStops(records);
    data.currentIndex = static_cast<int16_t>(data.startSection - 1);
    data.recordCount = count;

    DisplayWindow& form = board::displayWindow();
    form.stopNameStrip->showName(QStringLiteral("系統設定"));
    lampTest(form);
    zeroCells(form);
    board::panel().enableStepping();
    board::keepRouteDate();
    board::showStop(static_cast<int16_t>(data.currentIndex + 1));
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
    OptionsDialog& option = board::optionsDialog();
    if (option.soundRuleChoices[OptionsDialog::kStepAlways]->isChecked())
        return option.soundPathEdits[OptionsDialog::kStepSound]->text();
    const int column = option.stepSoundColumnList->currentIndex() + 1;
    if (column < 1 || column > fare::kColumns)
        return {};
    switch (stop.columns[column]) {
    case 1:
        return option.soundPathEdits[OptionsDialog::kStepSound1]->text();
    case 2:
        return option.soundPathEdits[OptionsDialog::kStepSound2]->text();
    case 3:
        return option.soundPathEdits[OptionsDialog::kStepSound3]->text();
    default:
        return {};
    }
}

}  // namespace

QString routeNumber(const QString& routeText) { return QString::number(leadingNumber(routeText)); }

int16_t startSection(const QString& sectionText)
{
    const qint64 value = leadingNumber(sectionText);
    if (value == 0)
        return 1;
    return static_cast<int16_t>(std::min<qint64>(value, kMaxSection));
}

void setRoute(const RouteEntry& entry)
{
    OptionsDialog& option = board::optionsDialog();
    const QString fareFolder = folderInUse(OptionsDialog::kFareFolder);
    const QString tapeFolder = folderInUse(OptionsDialog::kBroadcastFolder);
    sound::playSoundFile(option.soundPathEdits[OptionsDialog::kRouteSetSound]->text(), sound::Channel::S1);

    LoadedRoute& data = board::loadedRoute();
    data.routeText = entry.route;
    data.startSection = startSection(entry.section);
    const QString route = routeNumber(data.routeText);
    try {
        // Before the fare table: the route's tape is loaded even when its
        // table is then refused. The tape keeps its own faults.
        tape::load(tapeFolder, route);
        loadAndShow(fareFolder + route + QStringLiteral(".hy3"));
    } catch (const VbError& error) {
        reportFailure(error);
    }
}

void step(int16_t Index)
{
    LoadedRoute& data = board::loadedRoute();
    if (data.recordCount == 0)
        return;
    if (Index == 0) {
        if (data.currentIndex == 0)
            return;
        --data.currentIndex;
    } else {
        if (data.currentIndex == data.recordCount - 1)
            return;
        ++data.currentIndex;
    }
    const int16_t stop = static_cast<int16_t>(data.currentIndex + 1);
    const QString sound = stepSound(data.stops[stop]);
    if (!sound.isEmpty()) {
        const bool sync = board::optionsDialog().stepPlaybackChoices[OptionsDialog::kSync]->isChecked();
        sound::playSoundFile(sound, sound::Channel::S2, sync ? sound::Wait::UntilEnd : sound::Wait::No);
    }
    board::showStop(stop);
}

}  // namespace routeset
