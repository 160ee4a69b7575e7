// The settings file at start-up and shutdown with the real windows: what a
// first shutdown writes, everything coming back at the next start, which
// file a portable copy reads and writes, a save that fails, and files that
// are damaged in every way a file can be.
#include "core/BoardApp.h"
#include "core/Lifecycle.h"
#include "panel/ControlPanel.h"
#include "platform/Cp932.h"
#include "platform/Files.h"
#include "platform/MessageBox.h"
#include "platform/Process.h"
#include "platform/SafeWrite.h"
#include "platform/VbError.h"
#include "settings/OptionsDialog.h"
#include "settings/SettingsCodec.h"
#include "settings/SettingsFile.h"
#include "settings/SettingsHost.h"
#include "settings/SettingsLocation.h"
#include "settings/SettingsStore.h"
#include "tests/settings/ChangedSettings.h"
#include "tests/settings/IniBytes.h"
#include "tests/support/ChangeOptions.h"
#include "tests/support/FakeTime.h"
#include "tests/support/FullDisk.h"
#include "tests/support/ScriptedMsgBox.h"
#include "widgets/DisplayWindow.h"
#include "widgets/FareCell.h"
#include "widgets/StopNameStrip.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>
#include <QtEndian>
#include <cerrno>
#include <functional>
#include <gtest/gtest.h>
#include <optional>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// One run of the program: start-up as the program does it, message boxes
// answered by script.
struct BoardRun {
    BoardRun() { startBoard(); }
    void saveSettings() { settings::save(board::settingsHost()); }

    // The order of these members matters. The clock and the scripted boxes are built before the
    // app and before the constructor body calls startBoard(), so start-up already runs with both
    // in place. Destruction goes the other way, and the app is gone before either of them.
    FakeTime time;
    ScriptedMsgBox boxes;
    BoardApp app{makeControlPanel};
};

// A missing file, a folder and an empty file all give an empty array here. The failed-save test
// relies on this when a folder has taken the file's place.
QByteArray contents(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// The ASSERT macros need a function returning void and, when they fail, leave only this helper.
// The failure is recorded, but the calling test goes on to its next line.
void writeFile(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    ASSERT_EQ(f.write(bytes), bytes.size());
}

// A settings file that loads without a box, naming fareFolder.
QByteArray fileWithFareFolder(const QString& fareFolder)
{
    // Two files made with different folders differ in that text alone, so the fare folder a run
    // shows or saves tells which file it used.
    SettingsRecord r = changedSettings();
    r.folderInfo.fareFolder = fareFolder;
    return ini::encodeSettings(r);
}

// The fare folder the options dialog shows after start-up.
QString fareFolderShown()
{
    return board::optionsDialog().controls().folderPathEdits[OptionsDialog::kFareFolder]->text();
}

// Puts record into the running board as the operator would have left it.
void leaveBoardAs(const SettingsRecord& r)
{
    // The custom colours have no control to pass through, so they go straight into the board's
    // record. The rest goes to the windows and the dialog, and the save has to gather it from
    // there.
    board::settingsRecord().customColors = r.customColors;
    for (int i = 1; i <= kFareCells; ++i) {
        // Cells are numbered from 1 in the record and from 0 in the window's array, so cell(1)
        // belongs to fareCells[0] and cell(72) to fareCells[71].
        FareCell& cell = *board::displayWindow().fareCells[i - 1];
        cell.setShift(r.cell(i).shift);
        cell.setZeroMode(static_cast<FareCell::ZeroMode>(r.cell(i).zeroMode));
        cell.setFillZero(r.cell(i).fillZero);
    }
    settings::restoreOptions(board::settingsHost(), r);
    board::settingsHost().restorePanelState(r.controlPanelInfo);
    board::displayWindow().restorePosition(r.displayPosition);
}

// Fixes the program's base name, from which the settings file takes its name: 742 gives 742.in4.
// The name and the write call are process-wide, so TearDown puts both back even when a test has
// left early through an ASSERT; otherwise a failing write could leak into the next test.
class SettingsLoadSave : public ::testing::Test {
protected:
    void SetUp() override { files::setProgramBaseName(QStringLiteral("742")); }
    void TearDown() override
    {
        files::setProgramBaseName(QString());
        safefile::setWriteCall(nullptr);
    }

    // Worked out afresh on each call, because tests change the base name or the settings folder as
    // they go. A test that needs the earlier path after such a change has to keep it or build it
    // itself.
    QString path() const { return ini::settingsFilePath(); }
    QByteArray changedFile() const { return ini::encodeSettings(changedSettings()); }
};

}  // namespace

TEST_F(SettingsLoadSave, FirstRunIsSilentAndItsShutdownWritesTheStartUpState)
{
    BoardRun run;
    EXPECT_TRUE(run.boxes.calls.isEmpty());
    run.saveSettings();
    EXPECT_TRUE(run.boxes.calls.isEmpty());

    // The panel's place is asked of the window itself, so the expected file does not depend on
    // where start-up puts it. The file holds twips, 15 to a pixel, hence the factor below.
    const QPoint panel = board::controlPanel().pos();
    const QByteArray written = contents(path());
    // The layout with all texts empty ends at 670, and the ten characters of the date add ten
    // bytes.
    EXPECT_EQ(written.size(), 680);  // today's date, yyyy/mm/dd, is the one text
    EXPECT_EQ(written, startUpFile("2031/05/17", panel.x() * 15, panel.y() * 15));

    // Three kanji in a folder name add their six bytes.
    changeOptions([](Options& o) { o.folders[Options::kFareFolder] = QStringLiteral("運賃表"); });
    // The same run saves a second time, so this also covers replacing a file that already exists.
    run.saveSettings();
    EXPECT_EQ(contents(path()).size(), 686);
    // A text is stored as a 16-bit byte count, low byte first, and then its bytes. The count is 6,
    // for three kanji of two bytes each, so the first eight bytes of the file are this one text.
    EXPECT_EQ(contents(path()).left(8), QByteArray::fromHex("0600") + cp932::encode(QStringLiteral("運賃表")));
}

TEST_F(SettingsLoadSave, EverythingSavedComesBackAtTheNextStart)
{
    const SettingsRecord changed = changedSettings();
    QByteArray firstFile;
    {
        // The inner scope ends the first run before the second starts. Whatever the second run
        // shows has therefore come through the file and not from windows still alive.
        BoardRun run;
        leaveBoardAs(changed);
        run.saveSettings();
        firstFile = contents(path());
        // Decoding the file apart from the windows shows that the save gathered each value
        // correctly. A mistake found further down then lies in the restore.
        EXPECT_EQ(ini::decodeSettings(firstFile, QStringLiteral("742.in4")), changed);
    }

    BoardRun run;
    EXPECT_TRUE(run.boxes.calls.isEmpty());
    OptionsDialog& o = board::optionsDialog();
    ControlPanel& panel = board::controlPanel();
    DisplayWindow& display = board::displayWindow();

    // The options dialog, page by page, with the handling of each change.
    EXPECT_EQ(o.controls().folderPathEdits[OptionsDialog::kFareFolder]->text(), QStringLiteral("/データ/運賃"));
    // The record holds 0 for the ticket numbers, so the switch is off. The frame below it must be
    // disabled as well, which shows that the switch's change handling ran and not just its setter.
    EXPECT_EQ(o.controls().ticketNumbersSwitch->checkState(), Qt::Unchecked);
    EXPECT_FALSE(o.controls().ticketNumbersFrame->isEnabled());
    EXPECT_EQ(o.controls().ticketNumberColorButtons[2]->backColor(), 0x00778899);
    EXPECT_EQ(o.controls().numberingModeList->currentIndex(), 5);
    // The choices are stored as -1 for chosen and 0 for not chosen. Here panelAuto is 0 and
    // panelEach is -1, and the picture frames checked next must then be visible.
    EXPECT_TRUE(o.controls().panelPictureChoices[OptionsDialog::kPanelEach]->isChecked());
    EXPECT_FALSE(o.controls().backlightPictureFrames[0]->isHidden());
    EXPECT_TRUE(o.controls().panelPictureChoices[OptionsDialog::kOffUser]->isChecked());
    EXPECT_TRUE(o.controls().panelPictureChoices[OptionsDialog::kOn1BuiltIn]->isChecked());
    EXPECT_EQ(o.controls().panelPathEdits[2]->text(), QStringLiteral("/写真/on2.jpg"));
    EXPECT_EQ(o.controls().digitColorButtons[OptionsDialog::kUnlitColor]->backColor(), 0x00405060);
    EXPECT_TRUE(o.controls().infoDigitLists[OptionsDialog::kStopOrderDigit]->isEnabled());
    // Lists are stored by index from 0, so 71 is the last of the 72 cells. The refused-value test
    // uses 72, the first index beyond it.
    EXPECT_EQ(o.controls().infoDigitLists[OptionsDialog::kStopOrderDigit]->currentIndex(), 71);
    EXPECT_EQ(o.controls().infoDigitLists[OptionsDialog::kDataColumnChoice]->currentIndex(), 149);
    EXPECT_FALSE(o.controls().infoDigitLists[OptionsDialog::kRouteNoDigit]->isEnabled());
    // The preview cell takes the unlit colour, the same value as the button above, so the restored
    // colours have reached the dialog's own sample too.
    EXPECT_EQ(o.controls().colorPreviewCell->baseColor(), 0x00405060);
    EXPECT_EQ(o.controls().stripFontList->currentIndex(), 4);
    EXPECT_EQ(o.controls().stripBoldSwitch->checkState(), Qt::Checked);
    EXPECT_EQ(o.controls().soundPathEdits[OptionsDialog::kStepSound3]->text(), QStringLiteral("3.mid"));
    EXPECT_TRUE(o.controls().soundRuleChoices[OptionsDialog::kStepByColumn]->isChecked());
    EXPECT_TRUE(o.controls().stepPlaybackChoices[OptionsDialog::kSync]->isChecked());
    EXPECT_EQ(o.controls().stepSoundColumnList->currentIndex(), 42);
    EXPECT_TRUE(o.controls().preBroadcastPlaybackChoices[OptionsDialog::kAsync]->isChecked());
    EXPECT_EQ(o.controls().soundPathEdits[OptionsDialog::kPreSound]->text(), QStringLiteral("チャイム.wav"));
    EXPECT_EQ(o.controls().ticketPreviewSwitch->checkState(), Qt::Checked);
    EXPECT_EQ(o.controls().pluginPathEdit->text(), QStringLiteral("/opt/券.4SP"));
    EXPECT_TRUE(o.controls().ticketDateChoices[OptionsDialog::kDateFixed]->isChecked());
    EXPECT_EQ(o.controls().fixedDateLabel->text(), QStringLiteral("2008/03/05"));

    // The display window: cells, their colours, the strip, the labels.
    for (int i = 1; i <= kFareCells; ++i) {
        // The loop uses ASSERT so that a fault common to all cells is reported once, with its cell
        // number, and not 72 times.
        const FareCell& cell = *display.fareCells[i - 1];
        ASSERT_EQ(cell.shift(), changed.cell(i).shift) << i;
        ASSERT_EQ(static_cast<int16_t>(cell.zeroMode()), changed.cell(i).zeroMode) << i;
        ASSERT_EQ(cell.fillZero(), changed.cell(i).fillZero) << i;
        ASSERT_EQ(cell.backColor(), 0x00102030) << i;
        ASSERT_EQ(cell.litColor(), 0x00708090) << i;
        ASSERT_TRUE(display.ticketNumberLabels[i - 1]->isHidden()) << i;
    }
    for (const FareCell* clock : display.clockCells)
        EXPECT_EQ(clock->baseColor(), 0x00405060);
    EXPECT_EQ(display.stopNameStrip->backColor(), 0x00203040);
    EXPECT_EQ(display.stopNameStrip->foreColor(), 0x00A0B0C0);
    EXPECT_EQ(display.stopNameStrip->fontMode(), StopNameStrip::FontMode::AlphanumericsGothicRestMincho);
    EXPECT_TRUE(display.stopNameStrip->fontBold());
    EXPECT_EQ(display.ticketNumberLabels[0]->text(), QStringLiteral("無 券"));

    // Both windows exactly where they were, off the screen as they are.
    EXPECT_EQ(display.pos(), QPoint(3000, -500));
    EXPECT_EQ(panel.pos(), QPoint(-2000, 10000));
    EXPECT_EQ(panel.scrollSpeedBar->value(), 25);
    EXPECT_EQ(panel.scrollIntervalBar->value(), 2500);
    // The strip's speed is no field of its own in the record. It has to follow the panel's scroll
    // speed of 25, so this checks that the restored bar value was passed on.
    EXPECT_EQ(display.stopNameStrip->speed(), 25);
    EXPECT_EQ(panel.lateNightSwitch->checkState(), Qt::Checked);
    EXPECT_TRUE(panel.previewSwitch->isChecked());
    // The stored preview flag shows up both as the pressed switch and as the wide form of the
    // panel, so both are checked.
    EXPECT_EQ(panel.width(), ControlPanel::kWideClientWidth);
    EXPECT_EQ(panel.shownEntry, ControlPanel::Entry::DigitLists);
    EXPECT_EQ(board::settingsRecord().customColors, changed.customColors);

    // Saved again, byte for byte the same file.
    run.saveSettings();
    // Comparing bytes also covers whatever the checks above leave out: a start followed by a save
    // must not change a single stored value.
    EXPECT_EQ(contents(path()), firstFile);
}

TEST_F(SettingsLoadSave, AnotherCellCountStillGivesSeventyTwoCells)
{
    QByteArray file = changedFile();
    // The cell count stands just before the cells: 72 cells of three 16-bit values take 432 bytes,
    // and the count itself two more, which makes 434 from the end. In this file of 805 bytes that
    // is offset 371. The data of all 72 cells stays in place; only the count says 12.
    qToLittleEndian<qint16>(12, file.data() + file.size() - 434);
    writeFile(path(), file);

    BoardRun run;
    EXPECT_TRUE(run.boxes.calls.isEmpty());
    for (int i = 1; i <= kFareCells; ++i)
        ASSERT_EQ(board::displayWindow().fareCells[i - 1]->fillZero(), changedSettings().cell(i).fillZero) << i;
}

TEST_F(SettingsLoadSave, CopyUnderAnotherNameStartsWithoutSettings)
{
    // Written while the base name is still 742. After the next line path() means board.in4, which
    // does not exist yet.
    writeFile(path(), changedFile());
    files::setProgramBaseName(QStringLiteral("board"));
    BoardRun run;
    EXPECT_TRUE(run.boxes.calls.isEmpty());
    EXPECT_TRUE(fareFolderShown().isEmpty());
    run.saveSettings();
    EXPECT_TRUE(QFile::exists(QDir(ini::userSettingsFolder()).filePath(QStringLiteral("board.in4"))));
    // The copy's save must go to its own file and leave the other name's file untouched to the
    // last byte.
    EXPECT_EQ(contents(QDir(ini::userSettingsFolder()).filePath(QStringLiteral("742.in4"))), changedFile());
}

TEST_F(SettingsLoadSave, PortableCopyKeepsItsOwnFileAndLeavesTheSettingsFoldersAlone)
{
    // Both files exist at once with different fare folders. The one beside the program has to win
    // for reading and for writing alike.
    const QString beside = QDir(files::programFolder()).filePath(QStringLiteral("742.in4"));
    const QString inSettingsFolder = QDir(ini::userSettingsFolder()).filePath(QStringLiteral("742.in4"));
    writeFile(beside, fileWithFareFolder(QStringLiteral("/持ち運び")));
    writeFile(inSettingsFolder, fileWithFareFolder(QStringLiteral("/いつもの")));
    {
        BoardRun run;
        EXPECT_EQ(fareFolderShown(), QStringLiteral("/持ち運び"));
        changeOptions([](Options& o) { o.folders[Options::kFareFolder] = QStringLiteral("/持ち運び2"); });
        run.saveSettings();
    }
    EXPECT_EQ(ini::loadSettingsFile(beside).folderInfo.fareFolder, QStringLiteral("/持ち運び2"));
    // The whole file is compared, not just the folder, so any write to the settings folder by the
    // portable run would show.
    EXPECT_EQ(contents(inSettingsFolder), fileWithFareFolder(QStringLiteral("/いつもの")));

    // Without its file the copy is no longer portable: the settings folder's
    // file is read and written, and nothing new appears beside the program.
    ASSERT_TRUE(QFile::remove(beside));
    BoardRun run;
    EXPECT_EQ(fareFolderShown(), QStringLiteral("/いつもの"));
    changeOptions([](Options& o) { o.folders[Options::kFareFolder] = QStringLiteral("/いつもの2"); });
    run.saveSettings();
    EXPECT_EQ(ini::loadSettingsFile(inSettingsFolder).folderInfo.fareFolder, QStringLiteral("/いつもの2"));
    // With its file removed, the program folder must stay empty. This catches a leftover temporary
    // file as well as a new settings file.
    EXPECT_TRUE(QDir(files::programFolder()).isEmpty());
}

TEST_F(SettingsLoadSave, FileBesideAProgramInAReadOnlyFolderIsNeitherReadNorWritten)
{
    // Permission bits do not hold back the superuser, so the folder would still be writable and
    // the case under test could not be set up.
    if (geteuid() == 0)
        GTEST_SKIP() << "the superuser may write any folder";
    const QString beside = QDir(files::programFolder()).filePath(QStringLiteral("742.in4"));
    const QString inSettingsFolder = QDir(ini::userSettingsFolder()).filePath(QStringLiteral("742.in4"));
    writeFile(beside, fileWithFareFolder(QStringLiteral("/古い")));
    writeFile(inSettingsFolder, fileWithFareFolder(QStringLiteral("/いつもの")));
    const QFile::Permissions writable = QFile::permissions(files::programFolder());
    // Read and execute without write: the file beside the program can still be found and opened,
    // but nothing can be created in its folder. Being passed over thus has to come from the
    // folder's state, not from an unreadable file.
    ASSERT_TRUE(QFile::setPermissions(files::programFolder(), QFile::ReadOwner | QFile::ExeOwner));
    {
        BoardRun run;
        EXPECT_EQ(fareFolderShown(), QStringLiteral("/いつもの"));
        changeOptions([](Options& o) { o.folders[Options::kFareFolder] = QStringLiteral("/新しい"); });
        run.saveSettings();
    }
    // Put back after the run has saved, since the save too must meet the read-only folder. Without
    // write permission the folder's contents could not be deleted later either.
    QFile::setPermissions(files::programFolder(), writable);
    EXPECT_EQ(ini::loadSettingsFile(inSettingsFolder).folderInfo.fareFolder, QStringLiteral("/新しい"));
    EXPECT_EQ(contents(beside), fileWithFareFolder(QStringLiteral("/古い")));
}

TEST_F(SettingsLoadSave, ShutdownWritesOnlyOnYes)
{
    BoardRun run;
    // Closing the panel ends the program, which here would be the test itself. The empty function
    // lets the test go on after each close, and the same panel is closed twice, first with No and
    // then with Yes.
    platform::setProcessEnder([] {});
    run.boxes.answer = msgbox::Answer::No;
    board::controlPanel().close();
    EXPECT_FALSE(QFile::exists(path()));
    run.boxes.answer = msgbox::Answer::Yes;
    board::controlPanel().close();
    platform::setProcessEnder(nullptr);
    EXPECT_EQ(contents(path()).size(), 680);
}

// Each row makes the save fail once the board has started from the old
// file, and says the box's first line and the reason named after the file.
TEST_F(SettingsLoadSave, FailedSaveKeepsTheOldFileAndSaysWhichAndWhy)
{
    // The reason is a function of the disk because the full file system can report one of two
    // errors, known only once it has been filled.
    struct Case {
        const char* what;
        std::function<void(FullDisk& disk)> makeFail;
        QString firstLine;
        std::function<QString(const FullDisk& disk)> reason;
    };
    const QString deviceIo = QStringLiteral("エラー Code:57\r\n内容:デバイス I/O エラーです。");
    const Case cases[] = {
        {"a write that fails half way",
         [](FullDisk&) {
             // Half of the data really is written before the failure is reported, so a partly
             // written file exists at that moment and must not end up in place of the old one.
             // errno is set last so that the real write cannot disturb it.
             safefile::setWriteCall([](int fd, const void* data, size_t size) -> ssize_t {
                 if (::write(fd, data, size / 2) < 0)
                     return -1;
                 errno = ENOSPC;
                 return -1;
             });
         },
         deviceIo, [](const FullDisk&) { return QStringLiteral("デバイスに空き領域がありません"); }},
        {"a full file system", [](FullDisk& disk) { disk.fill(); }, deviceIo,
         [](const FullDisk& disk) {
             return disk.writeError() == ENOSPC ? QStringLiteral("デバイスに空き領域がありません")
                                                : QStringLiteral("ファイルが大きすぎます");
         }},
        {"a folder in the file's place",
         [](FullDisk&) {
             // The folder can be made only after the old file is gone. The board has already
             // started from that file, so the failure hits the save and not the load.
             QFile::remove(ini::settingsFilePath());
             QDir().mkdir(ini::settingsFilePath());
         },
         QStringLiteral("エラー Code:75\r\n内容:パス名が無効です。"),
         [](const FullDisk&) { return QStringLiteral("通常のファイルではなく、ディレクトリです"); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case gets its own small disk as the settings folder. The folder has to be set
        // before path() is used, as path() follows it.
        FullDisk disk;
        ini::setUserSettingsFolder(disk.path());
        writeFile(path(), changedFile());
        BoardRun run;
        changeOptions([](Options& o) { o.folders[Options::kFareFolder] = QStringLiteral("/新しい"); });
        c.makeFail(disk);
        // Taken after the failure is set up, since the folder case has by then removed the file.
        // In that case it is empty, and the count of files expected below is 0 and not 1.
        const QByteArray before = contents(path());
        run.saveSettings();
        safefile::setWriteCall(nullptr);
        EXPECT_EQ(contents(path()), before);
        // One file and no more: a temporary file left behind by the failed save would make it two.
        EXPECT_EQ(QDir(disk.path()).entryList(QDir::Files).size(), before.isEmpty() ? 0 : 1);
        ASSERT_EQ(run.boxes.calls.size(), 1);
        const QString& prompt = run.boxes.calls[0].prompt;
        EXPECT_TRUE(prompt.startsWith(c.firstLine)) << qPrintable(prompt);
        EXPECT_TRUE(prompt.contains(path() + QStringLiteral(": ") + c.reason(disk))) << qPrintable(prompt);
        EXPECT_EQ(run.boxes.calls[0].style, msgbox::Buttons::Ok);
        EXPECT_EQ(run.boxes.calls[0].title, appTitle());
    }
}

TEST_F(SettingsLoadSave, SaveAfterAFailedOneWritesTheNewSettings)
{
    writeFile(path(), changedFile());
    BoardRun run;
    changeOptions([](Options& o) { o.folders[Options::kFareFolder] = QStringLiteral("/新しい"); });
    // Fails at once without writing a byte. The new folder stays in the dialog, so the second
    // save, with the real write back, has to store it without any further change by the operator.
    safefile::setWriteCall([](int, const void*, size_t) -> ssize_t {
        errno = EIO;
        return -1;
    });
    run.saveSettings();
    EXPECT_EQ(contents(path()), changedFile());
    safefile::setWriteCall(nullptr);
    run.saveSettings();
    EXPECT_EQ(ini::loadSettingsFile(path()).folderInfo.fareFolder, QStringLiteral("/新しい"));
}

TEST_F(SettingsLoadSave, FileThatCannotBeReadWholeAppliesNothing)
{
    const QByteArray good = changedFile();
    QByteArray longLength = good;
    // The file starts with the byte count of the fare folder, low byte first. FF 7F reads as
    // 32767, far more than the 805 bytes there are, so the reader must notice the end and not run
    // past it.
    longLength[0] = '\xFF';
    longLength[1] = '\x7F';
    struct Case {
        const char* what;
        std::function<void()> make;
        int number;
    };
    const QString file = path();
    std::vector<Case> cases = {
        {"an empty file", [&] { writeFile(file, {}); }, vberr::InputPastEnd},
        {"a text longer than the file", [&] { writeFile(file, longLength); }, vberr::InputPastEnd},
        {"a sparse gigabyte",
         [&] {
             // Resizing sets the length without storing data, so the test needs no gigabyte of
             // disk. The error expected differs from that of a file that ends too early.
             QFile f(file);
             ASSERT_TRUE(f.open(QIODevice::WriteOnly) && f.resize(qint64{1} << 30));
         },
         vberr::InvalidFileFormat},
        {"a folder of that name", [&] { QDir().mkdir(file); }, vberr::PathFileAccess},
        {"a named pipe of that name", [&] { mkfifo(QFile::encodeName(file).constData(), 0600); },
         vberr::PathFileAccess},
        {"a text that is not Shift-JIS",
         [&] {
             QByteArray bytes = good;
             const QByteArray folder = cp932::encode(QStringLiteral("/データ/運賃"));
             // The replacement is as long as the text it replaces, 12 bytes, so the stored count
             // and everything after it still fit. Only the decoding of the text can fail.
             writeFile(file, bytes.replace(folder, QByteArray(folder.size(), '\xFF')));
         },
         vberr::InvalidFileFormat},
    };
    // Cut off inside each section, and just before the last byte.
    for (int at : {3, 30, 120, 150, 200, 300, 330, 340, 380, 420, 426, 600, static_cast<int>(good.size()) - 1})
        cases.push_back({"a file cut off", [&, at] { writeFile(file, good.left(at)); }, vberr::InputPastEnd});

    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // One of these two calls fails quietly each time: remove() takes a file or a pipe, rmdir()
        // an empty folder. Together they clear whatever the case before has left.
        QFile::remove(file);
        QDir().rmdir(file);
        c.make();
        BoardRun run;
        ASSERT_EQ(run.boxes.calls.size(), 1);
        const QString prompt = run.boxes.calls[0].prompt;
        EXPECT_TRUE(prompt.startsWith(QStringLiteral("エラー Code:%1\r\n内容:").arg(c.number))) << qPrintable(prompt);
        EXPECT_TRUE(prompt.endsWith(QStringLiteral("\r\nモジュール:mdlIniIo.LoadIni()")));
        EXPECT_EQ(run.boxes.calls[0].title, appTitle());
        // Nothing of the file: the start-up state.
        EXPECT_TRUE(board::optionsDialog().controls().folderPathEdits[OptionsDialog::kFareFolder]->text().isEmpty());
        // The damaged files are made from a record with the ticket numbers off, so a checked
        // switch shows that not even this early value was applied.
        EXPECT_EQ(board::optionsDialog().controls().ticketNumbersSwitch->checkState(), Qt::Checked);
        EXPECT_EQ(board::displayWindow().pos(), QPoint(0, 0));
        EXPECT_EQ(board::settingsRecord().customColors, CustomColors{});

        // The next shutdown writes a good file in its place.
        QFile::remove(file);
        QDir().rmdir(file);
        run.saveSettings();
        // Still the one box from the load: the save itself must go through without a message.
        EXPECT_EQ(run.boxes.calls.size(), 1);
        EXPECT_EQ(ini::loadSettingsFile(file).folderInfo.fareFolder, QString());
    }
}

TEST_F(SettingsLoadSave, ValuesTheControlsRefuseStopTheLoadWithABox)
{
    struct Case {
        const char* what;
        std::function<void(SettingsRecord&)> damage;
        int number;
    };
    const Case cases[] = {
        {"a numbering mode beyond the list", [](SettingsRecord& r) { r.panelInfo.numberingMode = 12; },
         vberr::InvalidPropertyValue},
        {"a cell beyond the list", [](SettingsRecord& r) { r.fareCellInfo.stopOrderCell = 72; },
         vberr::InvalidPropertyValue},
        {"a font before the list", [](SettingsRecord& r) { r.stopNameStripInfo.fontMode = -2; },
         vberr::InvalidPropertyValue},
        {"a data column beyond the list", [](SettingsRecord& r) { r.soundInfo.stepColumn = 150; },
         vberr::InvalidPropertyValue},
        {"a check box value of 9", [](SettingsRecord& r) { r.stopNameStripInfo.fontBold = 9; },
         vberr::InvalidPropertyValue},
        {"a scroll value beyond 16 bits", [](SettingsRecord& r) { r.controlPanelInfo.scrollSpeed = 70000; },
         vberr::Overflow},
        {"a scroll value beyond the bar", [](SettingsRecord& r) { r.controlPanelInfo.scrollInterval = 3001; },
         vberr::InvalidPropertyValue},
        {"an entry frame of 7", [](SettingsRecord& r) { r.controlPanelInfo.entryFrame = 7; },
         vberr::SubscriptOutOfRange},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SettingsRecord damaged = changedSettings();
        c.damage(damaged);
        // The codec writes the unsuitable value as it is, so the file is whole and reads without
        // error. The refusal comes later, when the value is put into its control.
        writeFile(path(), ini::encodeSettings(damaged));
        BoardRun run;
        ASSERT_EQ(run.boxes.calls.size(), 1);
        // The line end after the number belongs to the comparison, so that a number cannot match
        // as the beginning of a longer one.
        EXPECT_TRUE(run.boxes.calls[0].prompt.startsWith(QStringLiteral("エラー Code:%1\r\n").arg(c.number)))
            << qPrintable(run.boxes.calls[0].prompt);
        // The steps before the refused value are done: the cells and the
        // first options hold the file's values.
        EXPECT_EQ(board::displayWindow().fareCells[4]->fillZero(), damaged.cell(5).fillZero);
        EXPECT_EQ(board::optionsDialog().controls().folderPathEdits[OptionsDialog::kFareFolder]->text(),
                  QStringLiteral("/データ/運賃"));

        run.saveSettings();
        EXPECT_EQ(run.boxes.calls.size(), 1);
        // The load stopped part way, so the board holds a mixture of file and start-up values.
        // Saving that mixture must still give a file that can be read whole.
        EXPECT_NO_THROW(ini::loadSettingsFile(path()));
    }
}

// Values at the edges of what the file holds: each comes back from a
// start, the options dialog's OK and a shutdown exactly as it was.
TEST_F(SettingsLoadSave, ValuesAtTheFilesLimitsComeBackExactly)
{
    // A text's byte count has 16 bits, so 65535 is the longest that fits. Kanji take two bytes
    // each, so 32767 of them make 65534 bytes, and one more would not fit.
    const std::pair<const char*, std::function<void(SettingsRecord&)>> cases[] = {
        {"a folder name of 65535 bytes", [](SettingsRecord& r) { r.folderInfo.fareFolder = QString(65535, u'a'); }},
        {"a folder name of 32767 kanji",
         [](SettingsRecord& r) { r.folderInfo.broadcastFolder = QString(32767, u'駅'); }},
        {"a sound and a picture of 65535 bytes",
         [](SettingsRecord& r) {
             r.soundInfo.preSound2 = QString(65535, u'p');
             r.panelInfo.panelFiles[1] = QString(65535, u'q');
         }},
        {"positions of the largest twips",
         [](SettingsRecord& r) {
             r.displayPosition = {INT32_MAX, INT32_MIN};
             r.controlPanelInfo.left = INT32_MIN;
             r.controlPanelInfo.top = INT32_MAX;
         }},
        {"positions between two pixels",
         [](SettingsRecord& r) {
             // With 15 twips to a pixel, none of these values is a whole number of pixels. A save
             // that worked only from the window's pixel position would round them, for example 7
             // to 0 or 15.
             r.displayPosition = {7, -22};
             r.controlPanelInfo.left = 1;
             r.controlPanelInfo.top = -14;
         }},
    };
    for (const auto& [what, change] : cases) {
        SCOPED_TRACE(what);
        SettingsRecord r = changedSettings();
        change(r);
        writeFile(path(), ini::encodeSettings(r));
        BoardRun run;
        board::optionsDialog().show();
        // OK sends the contents of the dialog through its apply step, so texts of full length must
        // also survive the edit fields, not just the load and the save.
        QTest::mouseClick(board::optionsDialog().controls().okButton, Qt::LeftButton);
        run.saveSettings();
        EXPECT_TRUE(run.boxes.calls.isEmpty()) << qPrintable(run.boxes.calls.value(0).prompt);
        const SettingsRecord back = ini::loadSettingsFile(path());
        // The sections are compared one by one so that a failure names the section. The comparison
        // of the whole record at the end covers the others.
        EXPECT_EQ(back.folderInfo, r.folderInfo);
        EXPECT_EQ(back.panelInfo, r.panelInfo);
        EXPECT_EQ(back.soundInfo, r.soundInfo);
        EXPECT_EQ(back.displayPosition, r.displayPosition);
        EXPECT_EQ(back.controlPanelInfo, r.controlPanelInfo);
        EXPECT_TRUE(back == r);
    }
}

// The restore, the panel's state and the options' apply each show the
// selected backlight: a picture that cannot be loaded gives one box.
TEST_F(SettingsLoadSave, ABadPanelPictureGivesOneBoxAtStartUp)
{
    QTemporaryDir folder;
    const QString picture = folder.filePath(QStringLiteral("off.gif"));
    // The file exists and begins with a GIF signature, but no picture data follows, so it is found
    // and opened and then fails to load.
    writeFile(picture, "GIF89a and nothing more");
    SettingsRecord r = changedSettings();  // OFF from a file, and OFF selected at start
    r.panelInfo.panelFiles[0] = picture;
    writeFile(path(), ini::encodeSettings(r));
    BoardRun run;
    ASSERT_EQ(run.boxes.calls.size(), 1);
    EXPECT_TRUE(run.boxes.calls[0].prompt.contains(QStringLiteral("481"))) << qPrintable(run.boxes.calls[0].prompt);
}

TEST_F(SettingsLoadSave, ExtremeColoursAndPositionsStartTheBoard)
{
    SettingsRecord r = changedSettings();
    // The red component is in the lowest byte, so 0x0000FF is pure red. The high byte is set to
    // show that it does not affect what is drawn, while it must still be in the file after the
    // save.
    r.fareCellInfo.backColor = static_cast<int32_t>(0xFF0000FF);  // high byte set, red below it
    r.stopNameStripInfo.foreColor = INT32_MIN;
    r.panelInfo.ticketNumberColors = {-1, -1, -1};
    r.displayPosition = {INT32_MIN, INT32_MAX};
    r.controlPanelInfo.left = INT32_MAX;
    r.controlPanelInfo.top = INT32_MIN;
    writeFile(path(), ini::encodeSettings(r));

    BoardRun run;
    EXPECT_TRUE(run.boxes.calls.isEmpty());
    // Positions beyond 2^28 twips are taken as that far.
    const int far = ((1 << 28) + 7) / 15;
    // 2^28 twips are 268435456; with 7 added for rounding and divided by 15 that gives 17895697
    // pixels. Both windows must stop at this distance, each with its own signs.
    EXPECT_EQ(board::displayWindow().pos(), QPoint(-far, far));
    EXPECT_EQ(board::controlPanel().pos(), QPoint(far, -far));
    // A colour shows its low three bytes.
    FareCell& cell = *board::displayWindow().fareCells[0];
    // A blank value lights no digit, so the pixel near the corner shows the background colour.
    cell.setValue(QStringLiteral(" "));
    EXPECT_EQ(cell.grab().toImage().pixelColor(1, 1), QColor(255, 0, 0));

    run.saveSettings();
    const SettingsRecord back = ini::loadSettingsFile(path());
    EXPECT_EQ(back.fareCellInfo.backColor, r.fareCellInfo.backColor);
    // The stored positions come back as they were while the windows stay.
    EXPECT_EQ(back.displayPosition, r.displayPosition);
    // From 17895697 pixels alone the save could get no more than 268435455 twips, so the original
    // value must have been kept from the load.
    EXPECT_EQ(back.controlPanelInfo.left, INT32_MAX);
    EXPECT_EQ(back.controlPanelInfo.top, INT32_MIN);
    // A window moved is stored where it is.
    board::displayWindow().move(-far + 1, far);
    run.saveSettings();
    // Left and top are kept apart: the left edge moved by one pixel and is stored anew as
    // -17895696 * 15 = -268435440, while the top did not move and keeps its loaded INT32_MAX.
    EXPECT_EQ(ini::loadSettingsFile(path()).displayPosition, (WindowPosition{(-far + 1) * 15, INT32_MAX}));
}
