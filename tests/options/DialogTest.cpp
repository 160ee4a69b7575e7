// The options dialog: its window, the lists built at load, page switching
// and the enabling rules as values are set from code.
#include "core/BoardApp.h"
#include "panel/frmCtl.h"
#include "settings/frmOption.h"
#include "tests/support/FakeTime.h"
#include "widgets/Backlight.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDate>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QtTest/QTest>
#include <gtest/gtest.h>

namespace {

// The dialog exists as soon as the application does, without being shown. Most tests therefore set
// values from code, and call show() when they need mouse input or the stacking of the pages.
class OptionsDialog : public ::testing::Test {
protected:
    FakeTime time;                   // before the dialog, whose load reads today's date
    BoardApp app{makeControlPanel};  // OK applies the options to the panel's backlight too
    frmOption& dialog = board::option();
};

// Collects the entries in list order, so a comparison also catches entries that are out of place.
QStringList items(const QComboBox* list)
{
    QStringList texts;
    for (int i = 0; i < list->count(); ++i)
        texts.append(list->itemText(i));
    return texts;
}

// The numbers run from 1 to last inclusive, so position p shows p + 1 and the 72 entries have
// positions 0 to 71.
QStringList numbers(int last)
{
    QStringList texts;
    for (int i = 1; i <= last; ++i)
        texts.append(QString::number(i));
    return texts;
}

// Whether frame is the one seen at a point of its area that none of its
// own controls covers.
bool inFront(QWidget* window, QWidget* frame)
{
    // The pages lie on top of one another, so the topmost widget at one point tells which is in
    // front. The point is 4 pixels in from the frame's lower right corner.
    const QPoint inside = frame->mapTo(window, QPoint(frame->width() - 4, frame->height() - 4));
    QWidget* seen = window->childAt(inside);
    // A child of the frame counts as the frame itself. With nothing at that point, the result is
    // false.
    return seen == frame || frame->isAncestorOf(seen);
}

TEST_F(OptionsDialog, FixedModalWindowWithoutCloseBox)
{
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("オプション"));
    EXPECT_EQ(dialog.size(), QSize(638, 374));
    // Equal minimum and maximum sizes are what keep the user from resizing the window.
    EXPECT_EQ(dialog.minimumSize(), dialog.maximumSize());
    EXPECT_FALSE(dialog.windowFlags() & Qt::WindowCloseButtonHint);
    EXPECT_FALSE(dialog.windowFlags() & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint));
    EXPECT_EQ(dialog.windowModality(), Qt::ApplicationModal);
    EXPECT_FALSE(dialog.isVisible());
}

TEST_F(OptionsDialog, OnlyOkHidesItAndValuesStay)
{
    dialog.show();
    dialog.Text2[frmOption::kFareFolder]->setText(QStringLiteral("/data/fare"));
    // close() returns false when the window refuses the close, so this checks the refusal itself
    // as well as its visible result.
    EXPECT_FALSE(dialog.close());
    EXPECT_TRUE(dialog.isVisible());

    QTest::mouseClick(dialog.Command4, Qt::LeftButton);

    EXPECT_FALSE(dialog.isVisible());
    // OK hides the dialog without destroying it, so its controls go on holding the options.
    EXPECT_EQ(dialog.Text2[frmOption::kFareFolder]->text(), QStringLiteral("/data/fare"));
}

TEST_F(OptionsDialog, ListsBuiltAtLoad)
{
    // The position in this list is the numbering mode, so the order is part of the meaning. Entry
    // 3, for example, gives the word on label 1 and ２ on label 2.
    EXPECT_EQ(
        items(dialog.Combo2),
        QStringList({"1,2,3... 72 （既定の表示）", "0,1,2... 71", "「なし」、1,2... 71", "「なし」、2,3... 72",
                     "「無券」、1,2... 71", "「無券」、2,3... 72", "「券なし」、1,2... 71", "「券なし」、2,3... 72",
                     "「券無し」、1,2... 71", "「券無し」、2,3... 72", "(無地)、1,2... 71", "(無地)、2,3... 72"}));
    // These four lists choose one of the 72 cells, while the data column list below has 150
    // entries.
    for (int i = 0; i <= 3; ++i)
        EXPECT_EQ(items(dialog.Combo4[i]), numbers(72)) << "Combo4(" << i << ")";
    EXPECT_EQ(items(dialog.Combo4[frmOption::kDataColumnChoice]), numbers(150));
    EXPECT_EQ(items(dialog.Combo1), numbers(150));
    for (QComboBox* list :
         {dialog.Combo2, dialog.Combo4[frmOption::kStopOrderDigit], dialog.Combo4[frmOption::kTicketNoDigit],
          dialog.Combo4[frmOption::kRouteNoDigit], dialog.Combo4[frmOption::kDataColumnDigit],
          dialog.Combo4[frmOption::kDataColumnChoice], dialog.Combo1})
        EXPECT_EQ(list->currentIndex(), 0);

    EXPECT_EQ(items(dialog.Combo3),
              QStringList({"ゴシック体", "明朝体", "漢字はゴシック、それ以外は明朝", "漢字は明朝、それ以外はゴシック",
                           "英数字はゴシック、それ以外は明朝"}));
    // Unlike the other lists, the font list starts with no selection, and OK passes -1 on as the
    // font mode.
    EXPECT_EQ(dialog.Combo3->currentIndex(), -1);

    // Filling the lists a second time must not append to them: the numbering list stays at 12
    // entries instead of growing to 24.
    dialog.AddComboItem();
    EXPECT_EQ(dialog.Combo2->count(), 12);
}

// Does without the fixture, because the date has to be set before the application builds the
// dialog that reads it.
TEST(OptionsDialogDate, TodayInLabel10)
{
    // A one-digit month and day show their leading zeros.
    FakeTime time;
    time.date = QDate(2031, 2, 3);
    BoardApp app;
    EXPECT_EQ(board::option().Label10->text(), QStringLiteral("2031/02/03"));
}

TEST_F(OptionsDialog, DesignStartValues)
{
    EXPECT_TRUE(dialog.Option1[frmOption::kFoldersPage]->isChecked());
    EXPECT_TRUE(dialog.Option3[0]->isChecked());
    // These three are checked together with Option3(0), so the buttons of this one array belong to
    // separate groups. Checking one of them must not release the others.
    for (int i : {7, 3, 4})
        EXPECT_TRUE(dialog.Option3[i]->isChecked()) << "Option3(" << i << ")";
    EXPECT_TRUE(dialog.Option5[frmOption::kStepSounds]->isChecked());
    EXPECT_TRUE(dialog.Option6[frmOption::kAsync]->isChecked());
    EXPECT_TRUE(dialog.Option7[frmOption::kSync]->isChecked());
    // Two buttons of the Option2 array are checked at once, again because they belong to separate
    // groups.
    EXPECT_TRUE(dialog.Option2[frmOption::kStepAlways]->isChecked());
    EXPECT_TRUE(dialog.Option2[frmOption::kPreAlways]->isChecked());
    EXPECT_TRUE(dialog.Option4[frmOption::kDateEachPrint]->isChecked());
    EXPECT_EQ(dialog.Check1->checkState(), Qt::Unchecked);
    EXPECT_FALSE(dialog.Frame3->isEnabled());
    EXPECT_EQ(dialog.Command8[frmOption::kCellBackColor]->BackColor(), 0x00808080);
    EXPECT_EQ(dialog.Command8[frmOption::kUnlitColor]->BackColor(), 0x00969696);
    // With blue in the high byte this is blue 0x72, green 0xD2 and red 0xF8, a light orange. In
    // the same way 0x0000FFFF below is yellow.
    EXPECT_EQ(dialog.Command8[frmOption::kLitColor]->BackColor(), 0x0072D2F8);
    EXPECT_EQ(dialog.Command9[frmOption::kStripBackColor]->BackColor(), 0x00808080);
    EXPECT_EQ(dialog.Command9[frmOption::kStripCharColor]->BackColor(), 0x0000FFFF);
    // The casts give all entries of the list the same type, which the loop needs.
    for (QWidget* hidden :
         {static_cast<QWidget*>(dialog.Frame6[backlight::kOff]), static_cast<QWidget*>(dialog.Frame6[backlight::kOn1]),
          static_cast<QWidget*>(dialog.Frame6[backlight::kOn2]), static_cast<QWidget*>(dialog.Frame10),
          static_cast<QWidget*>(dialog.Frame7)}) {
        // isHidden is true for a widget hidden on its own account. A mere lack of visibility would
        // prove nothing here, because the dialog itself is not shown.
        EXPECT_TRUE(hidden->isHidden());
        EXPECT_FALSE(hidden->isEnabled());
    }
    // The sound arrays have a gap at index 2, so code that walks through them has to expect a null
    // pointer there.
    EXPECT_EQ(dialog.txtSelectSound[2], nullptr);
    EXPECT_EQ(dialog.cmdSelectSound[2], nullptr);
}

TEST_F(OptionsDialog, PageButtonsBringTheirPageToTheFront)
{
    dialog.show();
    // The pages are visited out of order, and page 0, the start page, comes second, so that its
    // button really changes state.
    for (int page : {3, 0, 5, 1, 4, 2}) {
        dialog.Option1[page]->setChecked(true);
        // All six frames are checked on every page, which shows that exactly one is in front and
        // not merely that the right one is visible.
        for (int other = 0; other < 6; ++other)
            EXPECT_EQ(inFront(&dialog, dialog.Frame1[other]), other == page) << "page " << page << " frame " << other;
    }

    // The two sound frames lie on the sounds page, so that page has to be in front before they can
    // be seen.
    dialog.Option1[frmOption::kSoundsPage]->setChecked(true);
    EXPECT_TRUE(inFront(&dialog, dialog.Frame2[frmOption::kStepSounds]));
    dialog.Option5[frmOption::kPreBroadcastSounds]->setChecked(true);
    EXPECT_TRUE(inFront(&dialog, dialog.Frame2[frmOption::kPreBroadcastSounds]));
    EXPECT_FALSE(dialog.Option5[frmOption::kStepSounds]->isChecked());
    // This button was checked from the start, so it has to be released and checked again to show
    // that it brings its frame back.
    dialog.Option5[frmOption::kStepSounds]->setChecked(true);
    EXPECT_TRUE(inFront(&dialog, dialog.Frame2[frmOption::kStepSounds]));
    dialog.hide();
}

TEST_F(OptionsDialog, Check1EnablesFrame3WhileChecked)
{
    dialog.Check1->setCheckState(Qt::Checked);
    EXPECT_TRUE(dialog.Frame3->isEnabled());
    // The controls in the frame follow its state, so enabling the frame is enough to make them
    // usable.
    EXPECT_TRUE(dialog.Check2->isEnabled());
    dialog.Check1->setCheckState(Qt::Unchecked);
    EXPECT_FALSE(dialog.Frame3->isEnabled());
    EXPECT_FALSE(dialog.Combo2->isEnabled());
    // Check1 has to stay usable, or the frame could not be switched on again.
    EXPECT_TRUE(dialog.Check1->isEnabled());
}

TEST_F(OptionsDialog, EachInformationDigitCheckEnablesItsLists)
{
    // Pairs the index of a check box with the controls that must follow it. Rules 0 and 3 have two
    // followers, the others one.
    struct Rule {
        int check;
        std::vector<QWidget*> followers;
    };
    const std::vector<Rule> rules = {
        {0, {dialog.Combo4[frmOption::kStopOrderDigit], dialog.Check3[frmOption::kCountFromZero]}},
        {1, {dialog.Combo4[frmOption::kTicketNoDigit]}},
        {2, {dialog.Combo4[frmOption::kRouteNoDigit]}},
        {3, {dialog.Combo4[frmOption::kDataColumnDigit], dialog.Combo4[frmOption::kDataColumnChoice]}},
    };
    for (const Rule& rule : rules) {
        SCOPED_TRACE(testing::Message() << "Check3(" << rule.check << ")");
        dialog.Check3[rule.check]->setCheckState(Qt::Checked);
        for (QWidget* w : rule.followers)
            EXPECT_TRUE(w->isEnabled());
        // The others stay as they were.
        int enabledLists = 0;
        // Adds up the enabled lists, so a check box that also enabled a list belonging to another
        // one would be caught.
        for (QComboBox* list : dialog.Combo4)
            enabledLists += list->isEnabled();
        // Check 0 gives 1 because its second follower is a check box and not a list. Check 3 gives
        // 2, and the others give 1.
        EXPECT_EQ(enabledLists, rule.check == 0 ? 1 : rule.check == 3 ? 2 : 1);
        // Clearing the check box also resets the dialog for the next rule, whose count assumes
        // that no other list is enabled.
        dialog.Check3[rule.check]->setCheckState(Qt::Unchecked);
        for (QWidget* w : rule.followers)
            EXPECT_FALSE(w->isEnabled());
    }
}

TEST_F(OptionsDialog, CountFromZeroKeepsItsCheckWhileDisabled)
{
    dialog.Check3[frmOption::kStopOrderDigit]->setCheckState(Qt::Checked);
    dialog.Check3[frmOption::kCountFromZero]->setCheckState(Qt::Checked);
    dialog.Check3[frmOption::kStopOrderDigit]->setCheckState(Qt::Unchecked);
    EXPECT_FALSE(dialog.Check3[frmOption::kCountFromZero]->isEnabled());
    EXPECT_FALSE(dialog.Combo4[frmOption::kStopOrderDigit]->isEnabled());
    // Disabling leaves the stored choice alone, so switching the stop order digit back on brings
    // the earlier setting back with it.
    EXPECT_EQ(dialog.Check3[frmOption::kCountFromZero]->checkState(), Qt::Checked);
}

TEST_F(OptionsDialog, PictureFramesShownExactlyWhileSetOneByOne)
{
    dialog.Option3[1]->setChecked(true);
    for (QGroupBox* frame : dialog.Frame6) {
        EXPECT_FALSE(frame->isHidden());
        EXPECT_TRUE(frame->isEnabled());
    }
    // Choosing inside the frames changes nothing about them.
    dialog.Option3[6]->setChecked(true);
    EXPECT_FALSE(dialog.Frame6[backlight::kOff]->isHidden());
    // Buttons 6 and 7 exclude each other, while button 1 stays checked because it belongs to
    // another group.
    EXPECT_TRUE(dialog.Option3[6]->isChecked() && !dialog.Option3[7]->isChecked());
    EXPECT_TRUE(dialog.Option3[1]->isChecked());

    // Going back hides and disables all the frames together, as they were at the start.
    dialog.Option3[0]->setChecked(true);
    for (QGroupBox* frame : dialog.Frame6) {
        EXPECT_TRUE(frame->isHidden());
        EXPECT_FALSE(frame->isEnabled());
    }
    // The choice inside a frame outlives the hiding and applies again when the frame is next
    // shown.
    EXPECT_TRUE(dialog.Option3[6]->isChecked());
}

TEST_F(OptionsDialog, UserClicksNeverGrayACheckBox)
{
    dialog.show();
    dialog.Option1[frmOption::kStripPage]->setChecked(true);
    QCheckBox* bold = dialog.Check4;
    // Setting the gray state from code also makes a Qt check box accept it as a step of its click
    // cycle from then on.
    bold->setCheckState(Qt::PartiallyChecked);  // as a settings file may store it
    // Qt's own cycle would go from gray to checked, to unchecked and back to gray, so the third
    // click is the one that would show a box still using it.
    const std::vector<Qt::CheckState> afterClicks = {Qt::Checked, Qt::Unchecked, Qt::Checked, Qt::Unchecked};
    for (Qt::CheckState expected : afterClicks) {
        // The click lands 3 pixels from the right edge at mid height, so it also checks that the
        // box answers across its width and not just on the square.
        QTest::mouseClick(bold, Qt::LeftButton, {}, QPoint(bold->width() - 3, bold->height() / 2));
        EXPECT_EQ(bold->checkState(), expected);
    }
    dialog.hide();
}

}  // namespace
