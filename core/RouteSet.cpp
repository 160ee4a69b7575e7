/*
 * Loads a route and steps through its stops. RouteSet takes the entry fields, loads the tape, then
 * has loadAndShow check and read the fare table, store it and show the starting stop; StepData
 * later moves nCurIndex within the stored count and shows the new stop. Both share the table and
 * position in DataIo and finish in board::DispData. A VbError raised while loading becomes a
 * message box instead of reaching the caller of RouteSet.
 */
#include "core/RouteSet.h"

#include "core/BoardApp.h"
#include "core/BoardComposition.h"
#include "core/DataIo.h"
#include "core/FareTableFile.h"
#include "core/PanelVerbs.h"
#include "core/RunFolders.h"
#include "core/TicketPreviewStep.h"
#include "platform/MsgBox.h"
#include "platform/Timing.h"
#include "platform/VbError.h"
#include "settings/frmOption.h"
#include "sound/mdlQ_Tape.h"
#include "sound/mdlSndAPI.h"
#include "widgets/ChimeiCtl_A.h"
#include "widgets/Form1.h"
#include "widgets/Q_Degit.h"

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

void lampTest(Form1& form)
{
    for (Q_Degit* cell : form.fareCells())
        cell->ResetDegit(true);
    // Lets the lit cells be painted, because nothing is drawn during the sleep.
    platform::DoEvents();
    platform::Sleep(kLampTestMs);
}

void zeroCells(Form1& form)
{
    // The later fare write begins at the starting section, so the cells before it keep this 0
    // unless an information digit lands there.
    for (Q_Degit* cell : form.fareCells())
        cell->setValue(QVariant::fromValue<short>(0));
}

// Steps 7 to 19 of the route set; every failure is a VbError.
void loadAndShow(const QString& farePath)
{
    DataIo& data = board::dataIo();
    FareTableFile file(farePath);
    file.CheckExists();
    const int16_t count = file.OpenAndReadCount();
    if (count == 0) {
        file.Close();
        MsgBox(QStringLiteral("指定した系統はデータの数が0(未登録)の可能性があります..."));
        return;
    }
    // The starting section needs at least one record after it: section 5 is refused with 5 records
    // and accepted with 6. A negative count also ends here, as nStartSection is at least 1.
    if (count - 1 < data.nStartSection) {
        file.Close();
        MsgBox(QStringLiteral("指定した区間はデータの数よりも多いです...\r\n  解決法：正しい区間を入力して下さい."));
        return;
    }
    if (count > fare::kStops) {
        file.Close();
        throw VbError(vberr::SubscriptOutOfRange);
    }
    // Read the whole table before anything changes, so that a damaged
    // file leaves the old table, count and stop in force.
    const std::vector<StopRecord> records = file.ReadRecords(count);
    file.Close();
    data.StoreRecords(records);
    // Sections count from 1 and the index from 0, so section 5 starts at index 4.
    data.nCurIndex = static_cast<int16_t>(data.nStartSection - 1);
    data.nRecordCount = count;

    Form1& form = board::form1();
    form.ChimeiCtl->SetChimei(QStringLiteral("系統設定"));
    lampTest(form);
    zeroCells(form);
    board::panel().enableStepping();
    board::keepRouteDate();
    // Last, since a long name can hold this call until a later one replaces it; stepping is
    // already enabled by then.
    board::DispData(static_cast<int16_t>(data.nCurIndex + 1));
}

void reportFailure(const VbError& error)
{
    // A missing file means an unregistered route to the operator and gets its own wording; other
    // errors show their description, which for a cut file names the record and offset.
    if (error.number() == vberr::FileNotFound)
        MsgBox(QStringLiteral("指定した系統のデータがありません..."));
    else
        MsgBox(error.description());
}

// The step sound for the stop just reached, or empty for none.
QString stepSound(const StopRecord& stop)
{
    frmOption& option = board::option();
    if (option.Option2[frmOption::kStepAlways]->isChecked())
        return option.txtSelectSound[frmOption::kStepSound]->text();
    // With nothing selected currentIndex() is -1, the column becomes 0 and the step is silent.
    const int column = option.Combo1->currentIndex() + 1;
    if (column < 1 || column > fare::kColumns)
        return {};
    switch (stop.nColumn[column]) {
    case 1:
        return option.txtSelectSound[frmOption::kStepSound1]->text();
    case 2:
        return option.txtSelectSound[frmOption::kStepSound2]->text();
    case 3:
        return option.txtSelectSound[frmOption::kStepSound3]->text();
    default:
        return {};
    }
}

}  // namespace

// Converting to a number and back drops leading zeros, so "007" looks for route 7; an entry
// without digits becomes "0".
QString routeNumber(const QString& routeText) { return QString::number(leadingNumber(routeText)); }

int16_t startSection(const QString& sectionText)
{
    const qint64 value = leadingNumber(sectionText);
    // An empty entry and "0" both mean section 1, while "450" is held at 300.
    if (value == 0)
        return 1;
    return static_cast<int16_t>(std::min<qint64>(value, kMaxSection));
}

void RouteSet(const RouteEntry& entry)
{
    frmOption& option = board::option();
    const QString fareFolder = folderInUse(frmOption::kFareFolder);
    const QString tapeFolder = folderInUse(frmOption::kBroadcastFolder);
    PlaySoundFile(option.txtSelectSound[frmOption::kRouteSetSound]->text(), QStringLiteral("S1"), 0, 0);

    DataIo& data = board::dataIo();
    data.strRouteText = entry.route;
    data.nStartSection = startSection(entry.section);
    const QString route = routeNumber(data.strRouteText);
    try {
        // Before the fare table: the route's tape is loaded even when its
        // table is then refused. The tape keeps its own faults.
        mdlQ_Tape::LoadTapeData(tapeFolder, route);
        // No separator is added here, so the folder text has to bring its own.
        loadAndShow(fareFolder + route + QStringLiteral(".hy3"));
    } catch (const VbError& error) {
        reportFailure(error);
    }
}

void StepData(int16_t Index)
{
    DataIo& data = board::dataIo();
    // Without an accepted route there is no stop to move to.
    if (data.nRecordCount == 0)
        return;
    // Index 0 steps back and other values step forward. At either end the call returns early, with
    // no sound and no redraw.
    if (Index == 0) {
        if (data.nCurIndex == 0)
            return;
        --data.nCurIndex;
    } else {
        if (data.nCurIndex == data.nRecordCount - 1)
            return;
        ++data.nCurIndex;
    }
    const int16_t stop = static_cast<int16_t>(data.nCurIndex + 1);
    // Taken from the stop just reached, and played before DispData, which may not return while the
    // name scrolls.
    const QString sound = stepSound(data.FareStore[stop]);
    if (!sound.isEmpty()) {
        const int16_t wait = board::option().Option6[frmOption::kSync]->isChecked() ? -1 : 0;
        PlaySoundFile(sound, QStringLiteral("S2"), wait, 0);
    }
    board::DispData(stop);
}

}  // namespace routeset
