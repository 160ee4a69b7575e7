// Applying the options: OK pushes the labels, colours and strip font into
// the display window at once; restoring the options from a record sets
// each control as the operator would, so the dialog's rules follow.
#include "core/BoardApp.h"
#include "core/Lifecycle.h"
#include "panel/ControlPanel.h"
#include "platform/Files.h"
#include "platform/Grab.h"
#include "platform/VbError.h"
#include "settings/OptionsDialog.h"
#include "settings/OptionsRecord.h"
#include "settings/SettingsRecord.h"
#include "settings/SettingsStore.h"
#include "tests/settings/ChangedSettings.h"
#include "tests/support/FakeTime.h"
#include "tests/support/RaisedError.h"
#include "tests/support/ScriptedMsgBox.h"
#include "widgets/Backlight.h"
#include "widgets/DisplayWindow.h"
#include "widgets/FareCell.h"
#include "widgets/StopNameStrip.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// Tests the way from the options dialog's controls to the display window, both through the OK
// button and through settings::restoreOptions. Each test changes controls or a settings record,
// applies them, and reads back the labels, fare cells, strip or dialog. The board accessors hand
// out the same dialog, panel and display that the application uses, so a change made through one
// is seen through the others. The fake time and message box are declared before the app, so they
// exist when it is built and are destroyed after it.
class ApplyOptions : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The base name is in place before the board starts, and TearDown empties it again because
        // it is kept outside the fixture.
        files::setProgramBaseName(QStringLiteral("742"));
        startBoard();
    }
    void TearDown() override { files::setProgramBaseName(QString()); }

    OptionsDialog& optionsDialog() { return board::optionsDialog(); }
    DisplayWindow& display() { return board::displayWindow(); }
    void ok() { optionsDialog().controls().okButton->click(); }
    // Reads the WindowText role, the palette entry with which a QLabel draws its text.
    QColor labelColor(int i) { return display().ticketNumberLabels[i]->palette().color(QPalette::WindowText); }

    FakeTime time;
    ScriptedMsgBox boxes;
    BoardApp app{makeControlPanel};
};

}  // namespace

TEST_F(ApplyOptions, TicketNumbersHideAndComeBackInTheChosenNumbering)
{
    optionsDialog().controls().ticketNumbersSwitch->setCheckState(Qt::Unchecked);
    ok();
    // isHidden tells whether the label itself was hidden, which works even when the display window
    // is not on screen; isVisible would depend on the window too.
    for (int i = 0; i < kFareCells; ++i)
        ASSERT_TRUE(display().ticketNumberLabels[i]->isHidden()) << i;

    optionsDialog().controls().ticketNumbersSwitch->setCheckState(Qt::Checked);
    optionsDialog().controls().numberingModeList->setCurrentIndex(3);  // 「なし」、2,3... 72
    ok();
    for (int i = 0; i < kFareCells; ++i)
        ASSERT_FALSE(display().ticketNumberLabels[i]->isHidden()) << i;
    // The list entry says なし, while the label spreads it with a space. The next label shows 2 as a
    // full-width digit, because mode 3 counts from 2 after the first cell.
    EXPECT_EQ(display().ticketNumberLabels[0]->text(), QStringLiteral("な し"));
    EXPECT_EQ(display().ticketNumberLabels[1]->text(), QStringLiteral("２"));
    EXPECT_FALSE(optionsDialog().isVisible());
}

TEST_F(ApplyOptions, LabelsTakeTheColourOfTheSelectedBacklight)
{
    // Colours are held as 0x00BBGGRR, so FF in the highest of the three colour bytes is blue and
    // FF in the middle one is green.
    OptionsDialog::setButtonColor(optionsDialog().controls().ticketNumberColorButtons[backlight::kOn1],
                                  0x00FF0000);  // blue
    // Selects the backlight whose colour button counts. The button turns green only after this
    // click, so the green found on the labels must have come through OK.
    board::controlPanel().backlightSwitches[backlight::kOn1]->click();
    OptionsDialog::setButtonColor(optionsDialog().controls().ticketNumberColorButtons[backlight::kOn1],
                                  0x0000FF00);  // green, applied at OK
    ok();
    for (int i = 0; i < kFareCells; ++i)
        ASSERT_EQ(labelColor(i), QColor(0, 255, 0)) << i;
}

TEST_F(ApplyOptions, LeadingZeroPadsWhenItsBoxIsCheckedOrGrayed)
{
    const std::pair<Qt::CheckState, const char*> cases[] = {
        {Qt::Checked, "０９"}, {Qt::PartiallyChecked, "０９"}, {Qt::Unchecked, "９"}};
    for (const auto& [state, label9] : cases) {
        optionsDialog().controls().leadingZeroSwitch->setCheckState(state);
        ok();
        // Index 8 is the ninth cell, which shows 9 in the default numbering from 1. It is the last
        // one-digit number there, so the padding is visible on it.
        EXPECT_EQ(display().ticketNumberLabels[8]->text(), QString::fromUtf8(label9)) << state;
    }
}

TEST_F(ApplyOptions, StripIsBoldOnlyWhenItsBoxIsChecked)
{
    // The grayed state goes the other way here than for the leading zero: it counts as unchecked
    // for bold, so the two boxes cannot share one test for "not unchecked".
    const std::pair<Qt::CheckState, bool> cases[] = {
        {Qt::Checked, true}, {Qt::PartiallyChecked, false}, {Qt::Unchecked, false}};
    for (const auto& [state, bold] : cases) {
        optionsDialog().controls().stripBoldSwitch->setCheckState(state);
        ok();
        EXPECT_EQ(display().stopNameStrip->fontBold(), bold) << state;
    }
}

TEST_F(ApplyOptions, ColoursAndFontReachTheCellsAndTheStrip)
{
    // Each digit colour has its 40 in a different byte: red for the cell's back, green for unlit
    // and blue for lit. Two colours swapped on the way to the cells would therefore fail the
    // checks below.
    OptionsDialog::setButtonColor(optionsDialog().controls().digitColorButtons[OptionsDialog::kCellBackColor],
                                  0x00000040);
    OptionsDialog::setButtonColor(optionsDialog().controls().digitColorButtons[OptionsDialog::kUnlitColor], 0x00004000);
    OptionsDialog::setButtonColor(optionsDialog().controls().digitColorButtons[OptionsDialog::kLitColor], 0x00400000);
    OptionsDialog::setButtonColor(optionsDialog().controls().stripColorButtons[OptionsDialog::kStripBackColor],
                                  0x00101010);
    OptionsDialog::setButtonColor(optionsDialog().controls().stripColorButtons[OptionsDialog::kStripCharColor],
                                  0x00F0F0F0);
    ok();

    // The clock cells take the same three colours as the fare cells, so both sets are joined and
    // checked in one loop.
    std::vector<const FareCell*> cells(display().fareCells.begin(), display().fareCells.end());
    cells.insert(cells.end(), display().clockCells.begin(), display().clockCells.end());
    for (const FareCell* cell : cells) {
        ASSERT_EQ(cell->backColor(), 0x00000040) << qPrintable(cell->objectName());
        ASSERT_EQ(cell->baseColor(), 0x00004000) << qPrintable(cell->objectName());
        ASSERT_EQ(cell->litColor(), 0x00400000) << qPrintable(cell->objectName());
    }
    EXPECT_EQ(display().stopNameStrip->backColor(), 0x00101010);
    EXPECT_EQ(display().stopNameStrip->foreColor(), 0x00F0F0F0);
    // The cast reads the low 16 bits as a signed number, so a stored FFFF compares equal to -1.
    EXPECT_EQ(static_cast<int16_t>(display().stopNameStrip->fontMode()), -1) << "no font chosen on a first start";

    display().stopNameStrip->showName(QStringLiteral("駅前"));
    ASSERT_TRUE(grabToPng(&display(), QStringLiteral(FB_BINARY_DIR "/options-applied.png")));
}

TEST_F(ApplyOptions, RestoredOptionsReadBackAndTheirRulesFollow)
{
    const SettingsRecord stored = changedSettings();
    settings::restoreOptions(board::settingsHost(), stored);

    // Reads the options in force into an empty record. Equality in the six groups below shows that
    // nothing in them is lost on the way into the controls and back.
    const SettingsRecord back = withOptions(SettingsRecord{}, board::options());
    EXPECT_EQ(back.folderInfo, stored.folderInfo);
    EXPECT_EQ(back.panelInfo, stored.panelInfo);
    EXPECT_EQ(back.fareCellInfo, stored.fareCellInfo);
    EXPECT_EQ(back.stopNameStripInfo, stored.stopNameStripInfo);
    EXPECT_EQ(back.soundInfo, stored.soundInfo);
    EXPECT_EQ(back.ticketInfo, stored.ticketInfo);

    // Each change ran its handling, as a click would have.
    EXPECT_FALSE(optionsDialog().controls().ticketNumbersFrame->isEnabled());
    for (QGroupBox* frame : optionsDialog().controls().backlightPictureFrames)
        EXPECT_FALSE(frame->isHidden());
    // The stop order and data column digits are switched on in the stored record, so their
    // followers are enabled; the route number digit is off, so its list stays disabled.
    EXPECT_TRUE(optionsDialog().controls().infoDigitLists[OptionsDialog::kStopOrderDigit]->isEnabled());
    EXPECT_TRUE(optionsDialog().controls().infoDigitSwitches[OptionsDialog::kCountFromZero]->isEnabled());
    EXPECT_TRUE(optionsDialog().controls().infoDigitLists[OptionsDialog::kDataColumnChoice]->isEnabled());
    EXPECT_FALSE(optionsDialog().controls().infoDigitLists[OptionsDialog::kRouteNoDigit]->isEnabled());
    // The preview cell is repainted by the restore as well, without the colour chooser being
    // opened.
    EXPECT_EQ(optionsDialog().controls().colorPreviewCell->litColor(), 0x00708090);
}

TEST_F(ApplyOptions, RefusedValueStopsTheRestoreWhereItStands)
{
    SettingsRecord stored = changedSettings();
    stored.fareCellInfo.ticketNoCell = 72;  // the lists hold positions 0..71
    // The restore lets the error out to its caller and does not roll back. The checks below
    // therefore find a dialog that is partly restored.
    EXPECT_EQ(raisedError([&] { settings::restoreOptions(board::settingsHost(), stored); }).number(),
              vberr::InvalidPropertyValue);
    // Set before the refused value.
    EXPECT_EQ(optionsDialog().controls().infoDigitLists[OptionsDialog::kStopOrderDigit]->currentIndex(), 71);
    // The digit's switch is set before its list, so it is already checked although the list
    // refused its value.
    EXPECT_EQ(optionsDialog().controls().infoDigitSwitches[OptionsDialog::kTicketNoDigit]->checkState(), Qt::Checked);
    // The list keeps its value; nothing after it is set.
    EXPECT_EQ(optionsDialog().controls().infoDigitLists[OptionsDialog::kTicketNoDigit]->currentIndex(), 0);
    EXPECT_EQ(optionsDialog().controls().infoDigitSwitches[OptionsDialog::kDataColumnDigit]->checkState(),
              Qt::Unchecked);
    // Sounds are restored after the fare cell settings, so this box has not been reached.
    EXPECT_TRUE(optionsDialog().controls().soundPathEdits[OptionsDialog::kRouteSetSound]->text().isEmpty());
}

// The restore's first step shows the selected state's picture, so a value
// refused by a later step leaves the board with the stored picture; its
// last step hands the stored plug-in to the dialog and the preview.
TEST_F(ApplyOptions, TheRestoreShowsThePictureFirstAndOffersThePluginLast)
{
    QTemporaryDir folder;
    const QString red = folder.filePath(QStringLiteral("red.bmp"));
    QImage picture(40, 30, QImage::Format_RGB32);
    // One flat colour, so a single pixel of the background is enough to recognise the picture.
    picture.fill(Qt::red);
    ASSERT_TRUE(picture.save(red, "BMP"));
    SettingsRecord stopped = changedSettings();  // OFF from a file, OFF selected
    stopped.panelInfo.panelFiles[backlight::kOff] = red;
    stopped.fareCellInfo.ticketNoCell = 72;  // refused by the second step
    // Only the number of the error is compared; the effect of the steps that ran before it is read
    // from the display.
    EXPECT_EQ(raisedError([&] { settings::restoreOptions(board::settingsHost(), stopped); }).number(),
              vberr::InvalidPropertyValue);
    EXPECT_EQ(display().backgroundPicture().toImage().pixel(0, 0), qRgb(255, 0, 0));

    // A record without the refused value, restored over the half-applied one. This also shows that
    // a restore that was broken off does not stand in the way of the next.
    SettingsRecord whole = changedSettings();
    whole.ticketInfo.pluginFile = QStringLiteral(FB_SOURCE_DIR "/data/plugins/companies/companies.4sp");
    settings::restoreOptions(board::settingsHost(), whole);
    EXPECT_EQ(optionsDialog().controls().pluginPathEdit->text(), whole.ticketInfo.pluginFile);
    EXPECT_EQ(board::controlPanel().companyCombo->count(), 3);
    // Asks only that the size has changed from 220 by 93, since the new size depends on the
    // plug-in.
    EXPECT_NE(board::controlPanel().previewBox->size(), QSize(220, 93));
    EXPECT_TRUE(boxes.calls.isEmpty());
}
