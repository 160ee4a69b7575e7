// The options dialog: its window, the lists built at load, page switching
// and the enabling rules as values are set from code.
#include "core/BoardApp.h"
#include "panel/ControlPanel.h"
#include "settings/OptionsDialog.h"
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

// Checks the options dialog as it stands after loading and how it follows when its controls are
// set from code or clicked. The fixture builds the whole app and works on the dialog reached
// through board, so each test starts from the built-in options. Setting a check or radio button
// from code runs the dialog's rules, after which the tests read which controls are enabled or
// hidden. Pages lie on top of one another, so whether a page is in front is found by asking which
// widget is seen at a point.
class OptionsDialogTest : public ::testing::Test {
protected:
    FakeTime time;                   // before the dialog, whose load reads today's date
    BoardApp app{makeControlPanel};  // OK applies the options to the panel's backlight too
    OptionsDialog& dialog = board::optionsDialog();
};

// Collects the texts in list order, so one comparison covers the content, the order and the
// length.
QStringList items(const QComboBox* list)
{
    QStringList texts;
    for (int i = 0; i < list->count(); ++i)
        texts.append(list->itemText(i));
    return texts;
}

// Gives the texts from 1 up to and including last, so numbers(3) is 1, 2, 3. The text at index i
// is i + 1.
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
    // The point lies 4 pixels in from the bottom right corner: in a frame of 200 by 100 it is 196,
    // 96, then translated to the window's coordinates.
    const QPoint inside = frame->mapTo(window, QPoint(frame->width() - 4, frame->height() - 4));
    QWidget* seen = window->childAt(inside);
    // childAt gives the innermost widget at the point, so something nested in the frame counts as
    // the frame being in front.
    return seen == frame || frame->isAncestorOf(seen);
}

TEST_F(OptionsDialogTest, FixedModalWindowWithCloseBox)
{
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("オプション"));
    EXPECT_EQ(dialog.size(), QSize(638, 374));
    // Equal minimum and maximum sizes are what keeps the window from being resized.
    EXPECT_EQ(dialog.minimumSize(), dialog.maximumSize());
    EXPECT_TRUE(dialog.windowFlags() & Qt::WindowCloseButtonHint);
    // The mask is zero only if both buttons are absent.
    EXPECT_FALSE(dialog.windowFlags() & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint));
    EXPECT_EQ(dialog.windowModality(), Qt::ApplicationModal);
    EXPECT_FALSE(dialog.isVisible());
}

TEST_F(OptionsDialogTest, OkHidesItAndValuesStay)
{
    dialog.show();
    dialog.controls().folderPathEdits[OptionsDialog::kFareFolder]->setText(QStringLiteral("/data/fare"));

    QTest::mouseClick(dialog.controls().okButton, Qt::LeftButton);

    EXPECT_FALSE(dialog.isVisible());
    // OK only hides the dialog, so the same text box still exists and can be read.
    EXPECT_EQ(dialog.controls().folderPathEdits[OptionsDialog::kFareFolder]->text(), QStringLiteral("/data/fare"));
}

TEST_F(OptionsDialogTest, ListsBuiltAtLoad)
{
    // Two plain sequences come first. Then five different texts for the first cell appear, each
    // followed by a count from 1 or from 2, which makes 2 + 5 x 2 = 12 entries.
    EXPECT_EQ(
        items(dialog.controls().numberingModeList),
        QStringList({"1,2,3... 72 （既定の表示）", "0,1,2... 71", "「なし」、1,2... 71", "「なし」、2,3... 72",
                     "「無券」、1,2... 71", "「無券」、2,3... 72", "「券なし」、1,2... 71", "「券なし」、2,3... 72",
                     "「券無し」、1,2... 71", "「券無し」、2,3... 72", "(無地)、1,2... 71", "(無地)、2,3... 72"}));
    // The first four lists choose a cell position. Their texts start at 1 while their indexes
    // start at 0, so the entry 72 has index 71.
    for (int i = 0; i <= 3; ++i)
        EXPECT_EQ(items(dialog.controls().infoDigitLists[i]), numbers(72)) << "infoDigitLists[" << i << "]";
    // The two column lists run to 150 instead of 72, since they choose a column of the data and
    // not a cell.
    EXPECT_EQ(items(dialog.controls().infoDigitLists[OptionsDialog::kDataColumnChoice]), numbers(150));
    EXPECT_EQ(items(dialog.controls().stepSoundColumnList), numbers(150));
    for (QComboBox* list :
         {dialog.controls().numberingModeList, dialog.controls().infoDigitLists[OptionsDialog::kStopOrderDigit],
          dialog.controls().infoDigitLists[OptionsDialog::kTicketNoDigit],
          dialog.controls().infoDigitLists[OptionsDialog::kRouteNoDigit],
          dialog.controls().infoDigitLists[OptionsDialog::kDataColumnDigit],
          dialog.controls().infoDigitLists[OptionsDialog::kDataColumnChoice], dialog.controls().stepSoundColumnList})
        EXPECT_EQ(list->currentIndex(), 0);

    EXPECT_EQ(items(dialog.controls().stripFontList),
              QStringList({"ゴシック体", "明朝体", "漢字はゴシック、それ以外は明朝", "漢字は明朝、それ以外はゴシック",
                           "英数字はゴシック、それ以外は明朝"}));
    // Unlike the lists above, the font list starts without a selection.
    EXPECT_EQ(dialog.controls().stripFontList->currentIndex(), -1);

    // Filling the list a second time must replace the entries; appending them would give 24.
    dialog.fillNumberingModes();
    EXPECT_EQ(dialog.controls().numberingModeList->count(), 12);
}

TEST(OptionsDialogDate, TodayInTheFixedDateLabel)
{
    // A one-digit month and day show their leading zeros.
    FakeTime time;
    // The date is set before the app is built, because the label takes its text when the dialog
    // loads.
    time.date = QDate(2031, 2, 3);
    BoardApp app;
    EXPECT_EQ(board::optionsDialog().controls().fixedDateLabel->text(), QStringLiteral("2031/02/03"));
}

// A new dialog: the built-in options, and the frames that follow them.
TEST_F(OptionsDialogTest, NewDialogStartValues)
{
    EXPECT_TRUE(dialog.controls().pageButtons[OptionsDialog::kFoldersPage]->isChecked());
    EXPECT_TRUE(dialog.controls().panelPictureChoices[0]->isChecked());
    // These are checked together with choice 0, so the array holds several independent groups of
    // radio buttons and not one exclusive set.
    for (int i : {7, 3, 4})
        EXPECT_TRUE(dialog.controls().panelPictureChoices[i]->isChecked()) << "panelPictureChoices[" << i << "]";
    EXPECT_TRUE(dialog.controls().soundPageButtons[OptionsDialog::kStepSounds]->isChecked());
    EXPECT_TRUE(dialog.controls().stepPlaybackChoices[OptionsDialog::kAsync]->isChecked());
    EXPECT_TRUE(dialog.controls().preBroadcastPlaybackChoices[OptionsDialog::kSync]->isChecked());
    EXPECT_TRUE(dialog.controls().soundRuleChoices[OptionsDialog::kStepAlways]->isChecked());
    EXPECT_TRUE(dialog.controls().soundRuleChoices[OptionsDialog::kPreAlways]->isChecked());
    EXPECT_TRUE(dialog.controls().ticketDateChoices[OptionsDialog::kDateEachPrint]->isChecked());
    EXPECT_EQ(dialog.controls().ticketNumbersSwitch->checkState(), Qt::Checked);
    EXPECT_TRUE(dialog.controls().ticketNumbersFrame->isEnabled());
    // The values are in the order 0x00BBGGRR: the lit colour 0x0072D2F8 has red F8, green D2 and
    // blue 72.
    EXPECT_EQ(dialog.controls().digitColorButtons[OptionsDialog::kCellBackColor]->backColor(), 0x00808080);
    EXPECT_EQ(dialog.controls().digitColorButtons[OptionsDialog::kUnlitColor]->backColor(), 0x00969696);
    EXPECT_EQ(dialog.controls().digitColorButtons[OptionsDialog::kLitColor]->backColor(), 0x0072D2F8);
    EXPECT_EQ(dialog.controls().stripColorButtons[OptionsDialog::kStripBackColor]->backColor(), 0x00808080);
    // Full red and full green without blue, which is yellow.
    EXPECT_EQ(dialog.controls().stripColorButtons[OptionsDialog::kStripCharColor]->backColor(), 0x0000FFFF);
    // The casts give the braced list a single element type, which the loop needs to deduce it.
    for (QWidget* hidden : {static_cast<QWidget*>(dialog.controls().backlightPictureFrames[backlight::kOff]),
                            static_cast<QWidget*>(dialog.controls().backlightPictureFrames[backlight::kOn1]),
                            static_cast<QWidget*>(dialog.controls().backlightPictureFrames[backlight::kOn2]),
                            static_cast<QWidget*>(dialog.controls().pluginFrame),
                            static_cast<QWidget*>(dialog.controls().ticketDateFrame)}) {
        EXPECT_TRUE(hidden->isHidden());
        EXPECT_FALSE(hidden->isEnabled());
    }
    // Position 2 has neither a text box nor a chooser button. Code that walks these arrays has to
    // skip the null pointers.
    EXPECT_EQ(dialog.controls().soundPathEdits[2], nullptr);
    EXPECT_EQ(dialog.controls().soundChooserButtons[2], nullptr);
}

TEST_F(OptionsDialogTest, PageButtonsBringTheirPageToTheFront)
{
    dialog.show();
    // Visits each page once, out of order, and checks all six every time. A page that was in front
    // only because of the order of creation would fail.
    for (int page : {3, 0, 5, 1, 4, 2}) {
        dialog.controls().pageButtons[page]->setChecked(true);
        for (int other = 0; other < 6; ++other)
            EXPECT_EQ(inFront(&dialog, dialog.controls().pages[other]), other == page)
                << "page " << page << " frame " << other;
    }

    // The sound pages lie inside this page, so it must be in front before they can be seen at all.
    dialog.controls().pageButtons[OptionsDialog::kSoundsPage]->setChecked(true);
    EXPECT_TRUE(inFront(&dialog, dialog.controls().soundPages[OptionsDialog::kStepSounds]));
    dialog.controls().soundPageButtons[OptionsDialog::kPreBroadcastSounds]->setChecked(true);
    EXPECT_TRUE(inFront(&dialog, dialog.controls().soundPages[OptionsDialog::kPreBroadcastSounds]));
    EXPECT_FALSE(dialog.controls().soundPageButtons[OptionsDialog::kStepSounds]->isChecked());
    dialog.controls().soundPageButtons[OptionsDialog::kStepSounds]->setChecked(true);
    EXPECT_TRUE(inFront(&dialog, dialog.controls().soundPages[OptionsDialog::kStepSounds]));
    dialog.hide();
}

TEST_F(OptionsDialogTest, TicketNumbersSwitchEnablesItsFrameWhileChecked)
{
    dialog.controls().ticketNumbersSwitch->setCheckState(Qt::Checked);
    EXPECT_TRUE(dialog.controls().ticketNumbersFrame->isEnabled());
    // Lies inside the frame, and a child of a disabled widget reports itself as disabled too.
    EXPECT_TRUE(dialog.controls().leadingZeroSwitch->isEnabled());
    dialog.controls().ticketNumbersSwitch->setCheckState(Qt::Unchecked);
    EXPECT_FALSE(dialog.controls().ticketNumbersFrame->isEnabled());
    EXPECT_FALSE(dialog.controls().numberingModeList->isEnabled());
    // The switch must not go dark with the frame, or the user could not turn the numbers on again.
    EXPECT_TRUE(dialog.controls().ticketNumbersSwitch->isEnabled());
}

TEST_F(OptionsDialogTest, EachInformationDigitCheckEnablesItsLists)
{
    // Pairs the index of a switch with the controls that it alone enables.
    struct Rule {
        int check;
        std::vector<QWidget*> followers;
    };
    const std::vector<Rule> rules = {
        {0,
         {dialog.controls().infoDigitLists[OptionsDialog::kStopOrderDigit],
          dialog.controls().infoDigitSwitches[OptionsDialog::kCountFromZero]}},
        {1, {dialog.controls().infoDigitLists[OptionsDialog::kTicketNoDigit]}},
        {2, {dialog.controls().infoDigitLists[OptionsDialog::kRouteNoDigit]}},
        {3,
         {dialog.controls().infoDigitLists[OptionsDialog::kDataColumnDigit],
          dialog.controls().infoDigitLists[OptionsDialog::kDataColumnChoice]}},
    };
    for (const Rule& rule : rules) {
        SCOPED_TRACE(testing::Message() << "infoDigitSwitches[" << rule.check << "]");
        dialog.controls().infoDigitSwitches[rule.check]->setCheckState(Qt::Checked);
        for (QWidget* w : rule.followers)
            EXPECT_TRUE(w->isEnabled());
        // The others stay as they were.
        int enabledLists = 0;
        // Each enabled list adds 1, as bool converts to 0 or 1.
        for (QComboBox* list : dialog.controls().infoDigitLists)
            enabledLists += list->isEnabled();
        // Switch 0 enables a list and a check box, but only the list is counted here, so it gives
        // 1; switch 3 enables two lists and gives 2.
        EXPECT_EQ(enabledLists, rule.check == 0 ? 1 : rule.check == 3 ? 2 : 1);
        // Unchecking also resets the count, so the next rule starts with no list enabled.
        dialog.controls().infoDigitSwitches[rule.check]->setCheckState(Qt::Unchecked);
        for (QWidget* w : rule.followers)
            EXPECT_FALSE(w->isEnabled());
    }
}

TEST_F(OptionsDialogTest, CountFromZeroKeepsItsCheckWhileDisabled)
{
    dialog.controls().infoDigitSwitches[OptionsDialog::kStopOrderDigit]->setCheckState(Qt::Checked);
    dialog.controls().infoDigitSwitches[OptionsDialog::kCountFromZero]->setCheckState(Qt::Checked);
    dialog.controls().infoDigitSwitches[OptionsDialog::kStopOrderDigit]->setCheckState(Qt::Unchecked);
    EXPECT_FALSE(dialog.controls().infoDigitSwitches[OptionsDialog::kCountFromZero]->isEnabled());
    EXPECT_FALSE(dialog.controls().infoDigitLists[OptionsDialog::kStopOrderDigit]->isEnabled());
    // Disabling takes away the input but leaves the value, so code that reads this box must not
    // take its check as proof that the stop order digit is on.
    EXPECT_EQ(dialog.controls().infoDigitSwitches[OptionsDialog::kCountFromZero]->checkState(), Qt::Checked);
}

TEST_F(OptionsDialogTest, PictureFramesShownExactlyWhileSetOneByOne)
{
    // Choice 1 brings up the three frames, and choice 0 further down takes them away again.
    dialog.controls().panelPictureChoices[1]->setChecked(true);
    for (QGroupBox* frame : dialog.controls().backlightPictureFrames) {
        EXPECT_FALSE(frame->isHidden());
        EXPECT_TRUE(frame->isEnabled());
    }
    // Choosing inside the frames changes nothing about them.
    dialog.controls().panelPictureChoices[6]->setChecked(true);
    EXPECT_FALSE(dialog.controls().backlightPictureFrames[backlight::kOff]->isHidden());
    // Choices 6 and 7 exclude each other, while choice 1 in the outer group stays checked as the
    // next line shows.
    EXPECT_TRUE(dialog.controls().panelPictureChoices[6]->isChecked() &&
                !dialog.controls().panelPictureChoices[7]->isChecked());
    EXPECT_TRUE(dialog.controls().panelPictureChoices[1]->isChecked());

    dialog.controls().panelPictureChoices[0]->setChecked(true);
    for (QGroupBox* frame : dialog.controls().backlightPictureFrames) {
        EXPECT_TRUE(frame->isHidden());
        EXPECT_FALSE(frame->isEnabled());
    }
    // Hiding the frames does not reset the choice made inside them.
    EXPECT_TRUE(dialog.controls().panelPictureChoices[6]->isChecked());
}

TEST_F(OptionsDialogTest, UserClicksNeverGrayACheckBox)
{
    dialog.show();
    // Brings the strip page forward, so that the click reaches the box and not a page lying over
    // it.
    dialog.controls().pageButtons[OptionsDialog::kStripPage]->setChecked(true);
    QCheckBox* bold = dialog.controls().stripBoldSwitch;
    bold->setCheckState(Qt::PartiallyChecked);  // as a settings file may store it
    // Setting the gray state switches a QCheckBox to three states, and its clicks would then go
    // from unchecked to gray. The third click tells the difference: it must go from unchecked
    // straight to checked.
    const std::vector<Qt::CheckState> afterClicks = {Qt::Checked, Qt::Unchecked, Qt::Checked, Qt::Unchecked};
    for (Qt::CheckState expected : afterClicks) {
        // Clicks 3 pixels from the right edge at half height, away from the little square, so the
        // box's whole width has to react.
        QTest::mouseClick(bold, Qt::LeftButton, {}, QPoint(bold->width() - 3, bold->height() / 2));
        EXPECT_EQ(bold->checkState(), expected);
    }
    dialog.hide();
}

}  // namespace
