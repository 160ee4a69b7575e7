// The settings file at start-up and shutdown with the real windows: what a
// first shutdown writes, everything coming back at the next start, a save
// that fails, and files that are damaged in every way a file can be.
#include "core/BoardApp.h"
#include "core/Lifecycle.h"
#include "panel/frmCtl.h"
#include "platform/Files.h"
#include "platform/MsgBox.h"
#include "platform/Process.h"
#include "platform/VbError.h"
#include "settings/SettingsCodec.h"
#include "settings/SettingsFile.h"
#include "settings/SettingsHost.h"
#include "settings/SettingsLocation.h"
#include "settings/frmOption.h"
#include "settings/mdlIniIo.h"
#include "tests/settings/ChangedSettings.h"
#include "tests/settings/IniBytes.h"
#include "tests/support/FakeTime.h"
#include "tests/support/ScriptedMsgBox.h"
#include "widgets/ChimeiCtl_A.h"
#include "widgets/Form1.h"
#include "widgets/Q_Degit.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QScrollBar>
#include <QtEndian>
#include <gtest/gtest.h>
#include <optional>
#include <sys/stat.h>

namespace {

// One run of the program: start-up as the program does it, message boxes
// answered by script.
struct BoardRun {
    // The members are built before this body runs, so a box shown during start-up is already
    // caught in boxes.calls.
    BoardRun() { StartBoard(); }
    // Saves directly, without closing a window, so one run can save several times and go on.
    void save() { SaveIni(board::settingsHost()); }

    // Order matters: time and boxes are built before app and destroyed after it, so the board runs
    // its whole life under the test's clock and scripted answers.
    FakeTime time;
    ScriptedMsgBox boxes;
    BoardApp app{makeControlPanel};
};

// Gives an empty array for a file that is missing or cannot be opened, the same as for an empty
// one. A test about the file's existence asks QFile::exists instead.
QByteArray contents(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Returns void because the ASSERT macros need it. A failed ASSERT leaves only this helper, and the
// calling test carries on. The bytes are complete on disk once f is closed at the end of the
// function.
void writeFile(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    ASSERT_EQ(f.write(bytes), bytes.size());
}

// Puts record into the running board as the operator would have left it.
void leaveBoardAs(const SettingsRecord& r)
{
    // The custom colours live in the board's settings and not in a control, so they are set
    // directly. The rest goes through the cells, the options dialog, the settings host and the
    // display window, where a save can find it.
    board::settings().CustColors = r.CustColors;
    // Cells are numbered from 1 to kFareCells, both in Degit and in the record's cell().
    for (int i = 1; i <= kFareCells; ++i) {
        Q_Degit& cell = *board::form1().Degit[i];
        cell.setShift(r.cell(i).nShift);
        cell.setZeroMode(r.cell(i).nZeroMode);
        cell.setFillZero(r.cell(i).nFillZero);
    }
    board::option().SetOptionInfo(r);
    board::settingsHost().SetCtrlDataInfo(r.ctrlInfo);
    board::form1().SetFormInfo(r.formPos);
}

// Both the program's base name and the settings write hook are global state, so each test sets
// what it needs and TearDown puts it back, even after a failed ASSERT.
class SettingsLoadSave : public ::testing::Test {
protected:
    // The base name decides the file name: with 742, path() ends in 742.in4. It must be set before
    // path() is asked for or a board is started.
    void SetUp() override { files::setProgramBaseName(QStringLiteral("742")); }
    void TearDown() override
    {
        files::setProgramBaseName(QString());
        // A null hook restores the ordinary write. Without this, a failing write set by one test
        // would reach the saves of the next.
        ini::setSettingsWrite(nullptr);
    }

    QString path() const { return ini::settingsFilePath(); }
    // Encodes afresh at each call. Tests compare files with it, which works because equal records
    // give equal bytes.
    QByteArray changedFile() const { return ini::encodeSettings(changedSettings()); }
};

}  // namespace

TEST_F(SettingsLoadSave, FirstRunIsSilentAndItsShutdownWritesTheStartUpState)
{
    // There is no file yet. Loading a missing file raises FileNotFound, but at start-up that is
    // the normal first run and must not show a box.
    BoardRun run;
    EXPECT_TRUE(run.boxes.calls.isEmpty());
    run.save();
    EXPECT_TRUE(run.boxes.calls.isEmpty());

    // The panel's place is read from the window rather than written down as a constant. The file
    // holds twips, 15 to a pixel, so x = 1024 is stored as 15360.
    const QPoint panel = board::ctl().pos();
    const QByteArray written = contents(path());
    EXPECT_EQ(written.size(), 680);  // today's date, yyyy/mm/dd, is the one text
    EXPECT_EQ(written, startUpFile("2031/05/17", panel.x() * 15, panel.y() * 15));

    // Three kanji in a folder name add their six bytes.
    board::option().Text2[frmOption::kFareFolder]->setText(QStringLiteral("運賃表"));
    // A second save from the same run replaces the first file: 680 bytes plus 6 gives 686.
    run.save();
    EXPECT_EQ(contents(path()).size(), 686);
    // The first text starts at offset 0 as a two-byte length, low byte first, then the bytes
    // themselves: 06 00 and six bytes of kanji, eight in all.
    EXPECT_EQ(contents(path()).left(8), QByteArray::fromHex("0600") + cp932::encode(QStringLiteral("運賃表")));
}

TEST_F(SettingsLoadSave, EverythingSavedComesBackAtTheNextStart)
{
    const SettingsRecord changed = changedSettings();
    QByteArray firstFile;
    {
        // The inner scope ends the first run before the second starts. Whatever the second board
        // shows can then have come only through the file.
        BoardRun run;
        leaveBoardAs(changed);
        run.save();
        firstFile = contents(path());
        // Checks the file by itself before the restart, so that a value lost while saving is told
        // apart from one lost while loading.
        EXPECT_EQ(ini::decodeSettings(firstFile, QStringLiteral("742.in4")), changed);
    }

    // The second start reads the file just written, and must do so without a box.
    BoardRun run;
    EXPECT_TRUE(run.boxes.calls.isEmpty());
    frmOption& o = board::option();
    frmCtl& ctl = board::ctl();
    Form1& display = board::form1();

    // The options dialog, page by page, with the handling of each change.
    EXPECT_EQ(o.Text2[frmOption::kFareFolder]->text(), QStringLiteral("/データ/運賃"));
    // Start-up leaves Check1 checked, so an unchecked box proves that the file's value was
    // applied.
    EXPECT_EQ(o.Check1->checkState(), Qt::Unchecked);
    EXPECT_FALSE(o.Frame3->isEnabled());
    EXPECT_EQ(o.Command5[2]->BackColor(), 0x00778899);
    EXPECT_EQ(o.Combo2->currentIndex(), 5);
    EXPECT_TRUE(o.Option3[frmOption::kPanelEach]->isChecked());
    EXPECT_FALSE(o.Frame6[0]->isHidden());
    EXPECT_TRUE(o.Option3[frmOption::kOffUser]->isChecked());
    EXPECT_TRUE(o.Option3[frmOption::kOn1BuiltIn]->isChecked());
    EXPECT_EQ(o.txtSelectPanel[2]->text(), QStringLiteral("/写真/on2.jpg"));
    EXPECT_EQ(o.Command8[frmOption::kUnlitColor]->BackColor(), 0x00405060);
    EXPECT_TRUE(o.Combo4[frmOption::kStopOrderDigit]->isEnabled());
    // Index 71 is the last cell, number 72, since the list counts from 0. The value 72 is refused
    // in ValuesTheControlsRefuseStopTheLoadWithABox, as is a data column of 150, one past the 149
    // below.
    EXPECT_EQ(o.Combo4[frmOption::kStopOrderDigit]->currentIndex(), 71);
    EXPECT_EQ(o.Combo4[frmOption::kDataColumnChoice]->currentIndex(), 149);
    EXPECT_FALSE(o.Combo4[frmOption::kRouteNoDigit]->isEnabled());
    // The sample digit in the dialog takes the same colour as the unlit colour button above. The
    // clock digits of the display window are checked against it further down.
    EXPECT_EQ(o.Q_Degit1->BaseForeColor(), 0x00405060);
    EXPECT_EQ(o.Combo3->currentIndex(), 4);
    EXPECT_EQ(o.Check4->checkState(), Qt::Checked);
    EXPECT_EQ(o.txtSelectSound[frmOption::kStepSound3]->text(), QStringLiteral("3.mid"));
    EXPECT_TRUE(o.Option2[frmOption::kStepByColumn]->isChecked());
    EXPECT_TRUE(o.Option6[frmOption::kSync]->isChecked());
    EXPECT_EQ(o.Combo1->currentIndex(), 42);
    EXPECT_TRUE(o.Option7[frmOption::kAsync]->isChecked());
    EXPECT_EQ(o.txtSelectSound[frmOption::kPreSound]->text(), QStringLiteral("チャイム.wav"));
    EXPECT_EQ(o.chkUseSeiriPrev->checkState(), Qt::Checked);
    EXPECT_EQ(o.txtSeiriPlgDir->text(), QStringLiteral("/opt/券.4SP"));
    EXPECT_TRUE(o.Option4[frmOption::kDateFixed]->isChecked());
    EXPECT_EQ(o.Label10->text(), QStringLiteral("2008/03/05"));

    // The display window: cells, their colours, the strip, the labels.
    for (int i = 1; i <= kFareCells; ++i) {
        // ASSERT stops at the first wrong cell and the streamed i names it, instead of reporting
        // up to 72 failures with one cause.
        const Q_Degit& cell = *display.Degit[i];
        ASSERT_EQ(cell.Shift(), changed.cell(i).nShift) << i;
        ASSERT_EQ(cell.ZeroMode(), changed.cell(i).nZeroMode) << i;
        ASSERT_EQ(cell.FillZero(), changed.cell(i).nFillZero) << i;
        // The two colours are single options for the whole display, so every cell must show the
        // same pair, while shift, zero mode and fill differ by cell and are compared with the
        // record.
        ASSERT_EQ(cell.BackColor(), 0x00102030) << i;
        ASSERT_EQ(cell.DegitForeColor(), 0x00708090) << i;
        ASSERT_TRUE(display.lblSeiriNum[i]->isHidden()) << i;
    }
    for (const Q_Degit* clock : display.TimeDegit)
        EXPECT_EQ(clock->BaseForeColor(), 0x00405060);
    EXPECT_EQ(display.ChimeiCtl->BackColor(), 0x00203040);
    EXPECT_EQ(display.ChimeiCtl->ForeColor(), 0x00A0B0C0);
    EXPECT_EQ(display.ChimeiCtl->FontMode(), 4);
    EXPECT_TRUE(display.ChimeiCtl->FontBold());
    EXPECT_EQ(display.lblSeiriNum[1]->text(), QStringLiteral("無 券"));

    // Both windows exactly where they were, off the screen as they are.
    EXPECT_EQ(display.pos(), QPoint(3000, -500));
    // Stored as -30000 and 150000 twips. A position is not pulled back onto the screen, so one
    // saved while another monitor was attached survives.
    EXPECT_EQ(ctl.pos(), QPoint(-2000, 10000));
    EXPECT_EQ(ctl.HScroll1[frmCtl::kScrollSpeed]->value(), 25);
    EXPECT_EQ(ctl.HScroll1[frmCtl::kScrollInterval]->value(), 2500);
    // The strip's speed has to follow the scroll bar, so setting the bar's value alone would not
    // be enough.
    EXPECT_EQ(display.ChimeiCtl->Speed(), 25);
    EXPECT_EQ(ctl.Check2->checkState(), Qt::Checked);
    EXPECT_TRUE(ctl.Check4->isChecked());
    EXPECT_EQ(ctl.width(), frmCtl::WideClientWidth);
    EXPECT_EQ(ctl.nEntryFrame, 1);
    EXPECT_EQ(board::settings().CustColors, changed.CustColors);

    // Saved again, byte for byte the same file.
    run.save();
    // Loading and saving again must change nothing, or settings would drift with every restart.
    // This also needs positions that are whole pixels, that is multiples of 15 twips, because the
    // windows hold pixels.
    EXPECT_EQ(contents(path()), firstFile);
}

TEST_F(SettingsLoadSave, AnotherCellCountStillGivesSeventyTwoCells)
{
    QByteArray file = changedFile();
    // Counted from the end, because texts of varying length come before it: 72 cells of three
    // 16-bit values are 432 bytes, and the two-byte cell count stands just ahead of them, at 434.
    qToLittleEndian<qint16>(12, file.data() + file.size() - 434);
    writeFile(path(), file);

    BoardRun run;
    EXPECT_TRUE(run.boxes.calls.isEmpty());
    // Cells 13 to 72 are the ones that matter here: a loader that trusted the count of 12 would
    // leave them at their start-up values.
    for (int i = 1; i <= kFareCells; ++i)
        ASSERT_EQ(board::form1().Degit[i]->FillZero(), changedSettings().cell(i).nFillZero) << i;
}

TEST_F(SettingsLoadSave, CopyUnderAnotherNameStartsWithoutSettings)
{
    // Written before the base name changes, because path() follows that name. Afterwards the same
    // call would give board.in4.
    writeFile(path(), changedFile());
    files::setProgramBaseName(QStringLiteral("board"));
    BoardRun run;
    EXPECT_TRUE(run.boxes.calls.isEmpty());
    EXPECT_TRUE(board::option().Text2[frmOption::kFareFolder]->text().isEmpty());
    run.save();
    EXPECT_TRUE(QFile::exists(QDir(files::programFolder()).filePath(QStringLiteral("board.in4"))));
    // The copy saves to its own file, and the file of the program it was copied from keeps every
    // byte.
    EXPECT_EQ(contents(QDir(files::programFolder()).filePath(QStringLiteral("742.in4"))), changedFile());
}

TEST_F(SettingsLoadSave, ShutdownWritesOnlyOnYes)
{
    BoardRun run;
    // Closing the control panel ends the process, which here would be the test program itself. The
    // empty ender lets close() return, so that the same board can be closed a second time.
    platform::setProcessEnder([] {});
    run.boxes.answer = msgbox::No;
    board::ctl().close();
    // Needs a folder without a settings file at the start, which is why this test writes none
    // beforehand.
    EXPECT_FALSE(QFile::exists(path()));
    run.boxes.answer = msgbox::Yes;
    board::ctl().close();
    // TearDown does not reset the ender, so it is put back here. The check before it is an EXPECT,
    // which carries on after a failure and cannot skip this line.
    platform::setProcessEnder(nullptr);
    EXPECT_EQ(contents(path()).size(), 680);
}

TEST_F(SettingsLoadSave, SaveFailingHalfWayKeepsTheOldFileAndSaysSo)
{
    // The old file is in place before start-up, so the board loads it. The folder name is then
    // changed to make the new bytes differ from the old ones.
    writeFile(path(), changedFile());
    BoardRun run;
    board::option().Text2[frmOption::kFareFolder]->setText(QStringLiteral("/新しい"));
    // Half of the bytes really are written before the error is reported, as on a disk that fills
    // up. The return value of -1 is how QIODevice::write reports failure.
    ini::setSettingsWrite([](QIODevice& file, QByteArrayView bytes) {
        file.write(bytes.data(), bytes.size() / 2);
        return qint64{-1};
    });
    run.save();
    // The half-written bytes must not have landed in the settings file itself, which still holds
    // the old settings whole.
    EXPECT_EQ(contents(path()), changedFile());
    // An ASSERT, because the checks below index calls[0].
    ASSERT_EQ(run.boxes.calls.size(), 1);
    EXPECT_TRUE(
        run.boxes.calls[0].prompt.startsWith(QStringLiteral("エラー Code:57\r\n内容:デバイス I/O エラーです。")))
        << qPrintable(run.boxes.calls[0].prompt);
    EXPECT_EQ(run.boxes.calls[0].flags, msgbox::OKOnly);
    EXPECT_EQ(run.boxes.calls[0].title, appTitle());

    // The next save that works writes the new settings.
    ini::setSettingsWrite(nullptr);
    // The board still holds the changed folder name after the failure, so the operator can simply
    // save again.
    run.save();
    EXPECT_EQ(ini::loadSettingsFile(path()).folderInfo.strFareDir, QStringLiteral("/新しい"));
}

TEST_F(SettingsLoadSave, FileThatCannotBeReadWholeAppliesNothing)
{
    const QByteArray good = changedFile();
    QByteArray longLength = good;
    // The length is stored low byte first, so FF 7F claims 32767 bytes for the first text, more
    // than the file holds.
    longLength[0] = '\xFF';
    longLength[1] = '\x7F';
    struct Case {
        const char* what;
        // Puts the damaged thing at the settings path. It runs just before the start-up that is to
        // meet it, after the place has been cleared.
        std::function<void()> make;
        int number;
    };
    const QString file = path();
    // The lambdas refer to file, good and longLength, which therefore have to outlive this list.
    // The cut position at is copied instead, since its loop variable is gone by the time the case
    // runs.
    std::vector<Case> cases = {
        {"an empty file", [&] { writeFile(file, {}); }, vberr::InputPastEnd},
        {"a text longer than the file", [&] { writeFile(file, longLength); }, vberr::InputPastEnd},
        {"a sparse gigabyte",
         [&] {
             // Resizing without writing makes a file of 1073741824 bytes that takes up hardly any
             // disk. The error expected is about the size, not about the end of the file. A failed
             // ASSERT here leaves only the lambda.
             QFile f(file);
             ASSERT_TRUE(f.open(QIODevice::WriteOnly) && f.resize(qint64{1} << 30));
         },
         vberr::InvalidFileFormat},
        {"a folder of that name", [&] { QDir().mkdir(file); }, vberr::PathFileAccess},
        {"a named pipe of that name", [&] { mkfifo(QFile::encodeName(file).constData(), 0600); },
         vberr::PathFileAccess},
    };
    // Cut off inside each section, and just before the last byte.
    for (int at : {3, 30, 120, 150, 200, 300, 330, 340, 380, 420, 426, 600, static_cast<int>(good.size()) - 1})
        cases.push_back({"a file cut off", [&, at] { writeFile(file, good.left(at)); }, vberr::InputPastEnd});

    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // QFile::remove takes away a file or a pipe but not a folder, and rmdir takes the folder.
        // Calling both clears the path whatever the previous case left there.
        QFile::remove(file);
        QDir().rmdir(file);
        c.make();
        // A fresh board for each case, built after the damage is in place and gone at the end of
        // the round, so no case sees the state of another.
        BoardRun run;
        ASSERT_EQ(run.boxes.calls.size(), 1);
        const QString prompt = run.boxes.calls[0].prompt;
        EXPECT_TRUE(prompt.startsWith(QStringLiteral("エラー Code:%1\r\n内容:").arg(c.number))) << qPrintable(prompt);
        EXPECT_TRUE(prompt.endsWith(QStringLiteral("\r\nモジュール:mdlIniIo.LoadIni()")));
        EXPECT_EQ(run.boxes.calls[0].title, appTitle());
        // Nothing of the file: the start-up state.
        EXPECT_TRUE(board::option().Text2[frmOption::kFareFolder]->text().isEmpty());
        // The good file has this box unchecked and the window far from (0, 0), so either check
        // would show a load that applied the values read before the cut. The whole file has to
        // decode before the first value is applied.
        EXPECT_EQ(board::option().Check1->checkState(), Qt::Checked);
        EXPECT_EQ(board::form1().pos(), QPoint(0, 0));
        EXPECT_EQ(board::settings().CustColors, CustomColors{});

        // The next shutdown writes a good file in its place.
        QFile::remove(file);
        QDir().rmdir(file);
        run.save();
        // Still the one box from start-up: the save added none.
        EXPECT_EQ(run.boxes.calls.size(), 1);
        EXPECT_EQ(ini::loadSettingsFile(file).folderInfo.strFareDir, QString());
    }
}

TEST_F(SettingsLoadSave, ValuesTheControlsRefuseStopTheLoadWithABox)
{
    struct Case {
        const char* what;
        // Changes one field of an otherwise good record, so the error can come only from that
        // field.
        std::function<void(SettingsRecord&)> damage;
        int number;
    };
    // The number depends on which check the value fails. 70000 does not fit in 16 bits and is an
    // overflow, while 3001 fits but lies beyond the scroll bar and is an invalid property value. A
    // font mode of -1 is what start-up itself saves, so -2 is the first value below the list.
    const Case cases[] = {
        {"a numbering mode beyond the list", [](SettingsRecord& r) { r.panelInfo.nSeiriMode = 12; },
         vberr::InvalidPropertyValue},
        {"a cell beyond the list", [](SettingsRecord& r) { r.degitInfo.nStopNoCell = 72; },
         vberr::InvalidPropertyValue},
        {"a font before the list", [](SettingsRecord& r) { r.chimeiInfo.nFontMode = -2; }, vberr::InvalidPropertyValue},
        {"a data column beyond the list", [](SettingsRecord& r) { r.soundInfo.nStepColumn = 150; },
         vberr::InvalidPropertyValue},
        {"a check box value of 9", [](SettingsRecord& r) { r.chimeiInfo.nFontBold = 9; }, vberr::InvalidPropertyValue},
        {"a scroll value beyond 16 bits", [](SettingsRecord& r) { r.ctrlInfo.lScrollSpeed = 70000; }, vberr::Overflow},
        {"a scroll value beyond the bar", [](SettingsRecord& r) { r.ctrlInfo.lScrollInterval = 3001; },
         vberr::InvalidPropertyValue},
        {"an entry frame of 7", [](SettingsRecord& r) { r.ctrlInfo.nEntryFrame = 7; }, vberr::SubscriptOutOfRange},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SettingsRecord damaged = changedSettings();
        c.damage(damaged);
        // The encoder stores such values without complaint, as the codec does not check ranges.
        // The file therefore decodes, and the error arises only when a control is given the value.
        writeFile(path(), ini::encodeSettings(damaged));
        BoardRun run;
        ASSERT_EQ(run.boxes.calls.size(), 1);
        EXPECT_TRUE(run.boxes.calls[0].prompt.startsWith(QStringLiteral("エラー Code:%1\r\n").arg(c.number)))
            << qPrintable(run.boxes.calls[0].prompt);
        // The steps before the refused value are done: the cells and the
        // first options hold the file's values.
        EXPECT_EQ(board::form1().Degit[5]->FillZero(), damaged.cell(5).nFillZero);
        EXPECT_EQ(board::option().Text2[frmOption::kFareFolder]->text(), QStringLiteral("/データ/運賃"));

        // After a load that stopped half way, the board must still save without a box and leave a
        // file that can be read.
        run.save();
        EXPECT_EQ(run.boxes.calls.size(), 1);
        EXPECT_NO_THROW(ini::loadSettingsFile(path()));
    }
}

TEST_F(SettingsLoadSave, ExtremeColoursAndPositionsStartTheBoard)
{
    SettingsRecord r = changedSettings();
    r.degitInfo.lDegitBackColor = static_cast<int32_t>(0xFF0000FF);  // high byte set, red below it
    r.chimeiInfo.lChimeiForeColor = INT32_MIN;
    // With all bits set, -1 is another colour whose high byte is not zero.
    r.panelInfo.lSeiriColor = {-1, -1, -1};
    // The extremes are stored with opposite signs here and in ctrlInfo below, so that left and top
    // of both windows are each pushed the other way.
    r.formPos = {INT32_MIN, INT32_MAX};
    r.ctrlInfo.lCtlLeft = INT32_MAX;
    r.ctrlInfo.lCtlTop = INT32_MIN;
    writeFile(path(), ini::encodeSettings(r));

    BoardRun run;
    EXPECT_TRUE(run.boxes.calls.isEmpty());
    // Positions beyond 2^28 twips are taken as that far.
    const int far = ((1 << 28) + 7) / 15;
    // far is 17895697 pixels: 268435456 twips divided by 15, where adding 7 first rounds to the
    // nearest pixel. Without the limit, the step from twips to pixels would be tried at the very
    // ends of the 32-bit range.
    EXPECT_EQ(board::form1().pos(), QPoint(-far, far));
    EXPECT_EQ(board::ctl().pos(), QPoint(far, -far));
    // A colour shows its low three bytes.
    Q_Degit& cell = *board::form1().Degit[1];
    // A blank keeps lit segments out of the picture, so the pixel near the corner shows the cell's
    // background.
    cell.setValue(QStringLiteral(" "));
    // Red is the low byte of a stored colour, so 0xFF0000FF shows as pure red, with its high byte
    // left out.
    EXPECT_EQ(cell.grab().toImage().pixelColor(1, 1), QColor(255, 0, 0));

    run.save();
    const SettingsRecord back = ini::loadSettingsFile(path());
    // The colour is saved with its high byte, although that byte is not shown. The position comes
    // back as the limited one, -268435455 twips, and not as INT32_MIN.
    EXPECT_EQ(back.degitInfo.lDegitBackColor, r.degitInfo.lDegitBackColor);
    EXPECT_EQ(back.formPos.lLeft, -far * 15);
}
