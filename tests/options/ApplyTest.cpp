// Applying the options: OK pushes the labels, colours and strip font into
// the display window at once; restoring the options from a record sets
// each control as the operator would, so the dialog's rules follow.
#include "core/BoardApp.h"
#include "core/Lifecycle.h"
#include "panel/frmCtl.h"
#include "platform/Files.h"
#include "platform/Grab.h"
#include "platform/VbError.h"
#include "settings/SettingsRecord.h"
#include "settings/frmOption.h"
#include "tests/settings/ChangedSettings.h"
#include "tests/support/FakeTime.h"
#include "tests/support/RaisedError.h"
#include "tests/support/ScriptedMsgBox.h"
#include "widgets/Backlight.h"
#include "widgets/ChimeiCtl_A.h"
#include "widgets/Form1.h"
#include "widgets/Q_Degit.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <gtest/gtest.h>

namespace {

// Starts the whole board, changes controls in the options dialog and presses OK through ok(), then
// reads the result from the display window. The fake time and the message box script come before
// the application, so they cover its whole life.
class ApplyOptions : public ::testing::Test {
protected:
    void SetUp() override
    {
        files::setProgramBaseName(QStringLiteral("742"));
        StartBoard();
    }
    void TearDown() override { files::setProgramBaseName(QString()); }

    frmOption& o() { return board::option(); }
    Form1& display() { return board::form1(); }
    void ok() { o().Command4->click(); }
    // The label colour is read from the palette's text role, which is where the tests expect the
    // applied colour to arrive.
    QColor labelColor(int i) { return display().lblSeiriNum[i]->palette().color(QPalette::WindowText); }

    FakeTime time;
    ScriptedMsgBox boxes;
    BoardApp app{makeControlPanel};
};

}  // namespace

TEST_F(ApplyOptions, TicketNumbersHideAndComeBackInTheChosenNumbering)
{
    // Label 0 belongs to no fare cell. Its state is noted instead of assumed, and applying the
    // options must leave it alone.
    const bool label0Hidden = display().lblSeiriNum[0]->isHidden();
    o().Check1->setCheckState(Qt::Unchecked);
    ok();
    // isHidden reports a label's own flag, so the result does not depend on whether the window
    // around it is visible.
    for (int i = 1; i <= kFareCells; ++i)
        ASSERT_TRUE(display().lblSeiriNum[i]->isHidden()) << i;

    o().Check1->setCheckState(Qt::Checked);
    // The list position is the numbering mode. Mode 3 puts the word on label 1 and starts the
    // numbers with ２ on label 2.
    o().Combo2->setCurrentIndex(3);  // 「なし」、2,3... 72
    ok();
    for (int i = 1; i <= kFareCells; ++i)
        ASSERT_FALSE(display().lblSeiriNum[i]->isHidden()) << i;
    EXPECT_EQ(display().lblSeiriNum[1]->text(), QStringLiteral("な し"));
    EXPECT_EQ(display().lblSeiriNum[2]->text(), QStringLiteral("２"));
    EXPECT_EQ(display().lblSeiriNum[0]->isHidden(), label0Hidden);
    // OK applies the options and also closes the dialog.
    EXPECT_FALSE(o().isVisible());
}

TEST_F(ApplyOptions, LabelsTakeTheColourOfTheSelectedBacklight)
{
    // Colours are stored with blue in the high byte and red in the low one, so 0x00FF0000 is blue,
    // not red.
    frmOption::setButtonColor(o().Command5[backlight::kOn1], 0x00FF0000);  // blue
    const QColor label0 = labelColor(0);
    board::ctl().Option4[backlight::kOn1]->click();
    // The colour changes after the backlight was selected, so the labels can be green only if OK
    // applies the selected backlight's colour again.
    frmOption::setButtonColor(o().Command5[backlight::kOn1], 0x0000FF00);  // green, applied at OK
    ok();
    // 0x0000FF00 has its middle byte full, which is pure green in either byte order.
    for (int i = 1; i <= kFareCells; ++i)
        ASSERT_EQ(labelColor(i), QColor(0, 255, 0)) << i;
    EXPECT_EQ(labelColor(0), label0);
}

TEST_F(ApplyOptions, StripIsBoldOnlyWhenItsBoxIsChecked)
{
    // The check box has three states, and the gray one counts as not bold. Checked comes first, so
    // the gray case has to switch bold off again.
    const std::pair<Qt::CheckState, bool> cases[] = {
        {Qt::Checked, true}, {Qt::PartiallyChecked, false}, {Qt::Unchecked, false}};
    for (const auto& [state, bold] : cases) {
        o().Check4->setCheckState(state);
        ok();
        EXPECT_EQ(display().ChimeiCtl->FontBold(), bold) << state;
    }
}

TEST_F(ApplyOptions, ColoursAndFontReachTheCellsAndTheStrip)
{
    // The five colours all differ, so a value sent to the wrong property or the wrong control
    // cannot pass unnoticed.
    frmOption::setButtonColor(o().Command8[frmOption::kCellBackColor], 0x00000040);
    frmOption::setButtonColor(o().Command8[frmOption::kUnlitColor], 0x00004000);
    frmOption::setButtonColor(o().Command8[frmOption::kLitColor], 0x00400000);
    frmOption::setButtonColor(o().Command9[frmOption::kStripBackColor], 0x00101010);
    frmOption::setButtonColor(o().Command9[frmOption::kStripCharColor], 0x00F0F0F0);
    // Cell 0 is not among the fare cells, so its colour is noted here to show that OK passes it
    // by.
    const int32_t spareColor = display().Degit[0]->BackColor();
    ok();

    std::vector<const Q_Degit*> cells(display().fareCells().begin(), display().fareCells().end());
    // The time cells take the same three colours as the fare cells, so both groups go through one
    // check.
    cells.insert(cells.end(), display().TimeDegit.begin(), display().TimeDegit.end());
    for (const Q_Degit* cell : cells) {
        ASSERT_EQ(cell->BackColor(), 0x00000040) << qPrintable(cell->objectName());
        ASSERT_EQ(cell->BaseForeColor(), 0x00004000) << qPrintable(cell->objectName());
        ASSERT_EQ(cell->DegitForeColor(), 0x00400000) << qPrintable(cell->objectName());
    }
    EXPECT_EQ(display().Degit[0]->BackColor(), spareColor);
    EXPECT_EQ(display().ChimeiCtl->BackColor(), 0x00101010);
    EXPECT_EQ(display().ChimeiCtl->ForeColor(), 0x00F0F0F0);
    // The font list starts with nothing selected, index -1, and OK hands that value on to the
    // strip unchanged.
    EXPECT_EQ(display().ChimeiCtl->FontMode(), -1) << "no font chosen on a first start";

    display().ChimeiCtl->SetChimei(QStringLiteral("駅前"));
    // Saves a picture of the display with the options applied in the build folder. The test checks
    // that it could be written, not what it shows.
    ASSERT_TRUE(grabToPng(&display(), QStringLiteral(FB_BINARY_DIR "/options-applied.png")));
}

TEST_F(ApplyOptions, RestoredOptionsReadBackAndTheirRulesFollow)
{
    const SettingsRecord stored = changedSettings();
    o().SetOptionInfo(stored);

    SettingsRecord back;
    // The record is read back from the controls themselves, so a value that was set but not kept
    // by its control shows up as a difference.
    o().GetOptionInfo(back);
    // Comparing part by part lets a failure name the section that was lost.
    EXPECT_EQ(back.folderInfo, stored.folderInfo);
    EXPECT_EQ(back.panelInfo, stored.panelInfo);
    EXPECT_EQ(back.degitInfo, stored.degitInfo);
    EXPECT_EQ(back.chimeiInfo, stored.chimeiInfo);
    EXPECT_EQ(back.soundInfo, stored.soundInfo);
    EXPECT_EQ(back.seirikenInfo, stored.seirikenInfo);

    // Each change ran its handling, as a click would have.
    EXPECT_FALSE(o().Frame3->isEnabled());
    // The picture frames are hidden in a new dialog, so seeing them here means the restored choice
    // ran the rule that shows them.
    for (QGroupBox* frame : o().Frame6)
        EXPECT_FALSE(frame->isHidden());
    EXPECT_TRUE(o().Combo4[frmOption::kStopOrderDigit]->isEnabled());
    EXPECT_TRUE(o().Check3[frmOption::kCountFromZero]->isEnabled());
    EXPECT_TRUE(o().Combo4[frmOption::kDataColumnChoice]->isEnabled());
    // The list of an information digit that is not switched on stays disabled, so the restore does
    // not simply enable everything.
    EXPECT_FALSE(o().Combo4[frmOption::kRouteNoDigit]->isEnabled());
    // The preview cell has taken the restored colour for lit segments as well.
    EXPECT_EQ(o().Q_Degit1->DegitForeColor(), 0x00708090);
}

TEST_F(ApplyOptions, RefusedValueStopsTheRestoreWhereItStands)
{
    SettingsRecord stored = changedSettings();
    // The lists hold 72 entries, so 71 is the last valid position and 72 is one too far.
    stored.degitInfo.nSeiriNoCell = 72;  // the lists hold positions 0..71
    // The refusal reaches the caller as an error instead of being swallowed or turned into a
    // nearby value.
    EXPECT_EQ(raisedError([&] { o().SetOptionInfo(stored); }).number(), vberr::InvalidPropertyValue);
    // Set before the refused value.
    EXPECT_EQ(o().Combo4[frmOption::kStopOrderDigit]->currentIndex(), 71);
    EXPECT_EQ(o().Check3[frmOption::kTicketNoDigit]->checkState(), Qt::Checked);
    // The list keeps its value; nothing after it is set.
    EXPECT_EQ(o().Combo4[frmOption::kTicketNoDigit]->currentIndex(), 0);
    // The controls after the refused one keep their start values, so the dialog is left partly
    // restored.
    EXPECT_EQ(o().Check3[frmOption::kDataColumnDigit]->checkState(), Qt::Unchecked);
    EXPECT_TRUE(o().txtSelectSound[frmOption::kRouteSetSound]->text().isEmpty());
}
