// The control panel as the operator uses it: keypad and digit lists, the
// entry-frame switch, the scroll bars, the settings and version buttons
// and the preview toggle.
#include "panel/ControlPanel.h"
#include "companion/Dialogs.h"
#include "core/BoardApp.h"
#include "core/FareTable.h"
#include "panel/GraphicalButton.h"
#include "panel/ModalShow.h"
#include "panel/PictureBox.h"
#include "platform/Files.h"
#include "platform/ScreenFit.h"
#include "platform/VbError.h"
#include "platform/WindowShape.h"
#include "settings/OptionsDialog.h"
#include "settings/SettingsRecord.h"
#include "tests/support/ChangeOptions.h"
#include "tests/support/FakeTime.h"
#include "tests/support/ScriptedDialogs.h"
#include "tests/support/SoundLog.h"
#include "widgets/DisplayWindow.h"
#include "widgets/StopNameStrip.h"

#include <QComboBox>
#include <QFocusEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QScreen>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionSlider>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

// The places of "系統" and "区間" in ControlPanel::keypadKeys(), after the digits.
constexpr int Route = 10;
// Digit keys use their own value as their index, so press(7) types a 7. These two constants take
// places 10 and 11, which makes twelve keys in total.
constexpr int Section = 11;

// The two scroll bars of the panel.
enum Bar { Speed, Interval };

// Each TEST_F builds this fixture anew, so a test starts with its own BoardApp and a panel that is
// loaded and shown. The helpers fetch the panel and strip on each call instead of holding pointers
// to them.
class ControlPanelTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The name is set before load() so that it is in place for the whole life of the loaded
        // panel. The same number comes back in the expected sound alias 742S1 and in the model
        // line of the version box.
        files::setProgramBaseName(QStringLiteral("742"));
        controlPanel().load();
        controlPanel().show();
    }
    // The base name is set through a free function and outlives the fixture, so it is emptied here
    // to keep it from carrying over into the next test. This runs while app and time still exist.
    void TearDown() override { files::setProgramBaseName(QString()); }

    ControlPanel& controlPanel() { return board::controlPanel(); }
    StopNameStrip& strip() { return *app.displayWindow().stopNameStrip; }

    // Sends a real left click to the button, so the test goes through the panel's own click
    // handling and not straight to a slot. The key must be an index from 0 to 11.
    void press(int key) { QTest::mouseClick(controlPanel().keypadKeys()[key], Qt::LeftButton); }
    QScrollBar* scrollBar(Bar bar)
    {
        return bar == Speed ? controlPanel().scrollSpeedBar : controlPanel().scrollIntervalBar;
    }
    QLabel* scrollValue(Bar bar)
    {
        return bar == Speed ? controlPanel().scrollSpeedValue : controlPanel().scrollIntervalValue;
    }

    // The entry frame the operator sees: the one in front at a point that
    // both frames cover and no child of theirs does.
    QWidget* frontFrame() { return controlPanel().childAt(QPoint(7, 100)); }

    // Members are constructed in the order declared and destroyed in reverse, so the fake time
    // exists before BoardApp is built and until after it is gone. Keep it above app.
    FakeTime time;
    BoardApp app{makeControlPanel};
};

TEST_F(ControlPanelTest, KeypadFillsTheRouteAndSectionFields)
{
    struct Case {
        const char* what;
        std::vector<int> keys;
        const char* route;
        const char* section;
    };
    // In the last case the first three 7s fill the section, the fourth is dropped, 区間 empties the
    // field, and the 1 then lands in it, giving "1". The route stays empty because 系統 is never
    // pressed.
    const Case cases[] = {
        {"digits before any 系統 go to the section", {1, 2}, "", "12"},
        {"route holds five digits", {Route, 1, 2, 3, 4, 5, 6}, "12345", ""},
        {"section holds three digits", {Section, 9, 8, 7, 6}, "", "987"},
        {"0 is a digit like any other", {Route, 0, 0, 7}, "007", ""},
        {"route then section", {Route, 1, 2, Section, 3}, "12", "3"},
        {"系統 empties only the route", {Route, 1, 2, Section, 3, 4, Route}, "", "34"},
        {"区間 empties only the section", {Route, 4, Section, 5, Section}, "4", ""},
        {"retyping after 系統", {Route, 1, 2, Route, 3}, "3", ""},
        {"a full section ignores digits until 区間", {7, 7, 7, 7, Section, 1}, "", "1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case starts from a fresh panel state.
        controlPanel().routeField->clear();
        controlPanel().sectionField->clear();
        // The target outlives a case as the field texts do. The case "retyping after 系統" ends on
        // the route, so without this line the 7s of the next case would go to the route field.
        controlPanel().keypadTarget = ControlPanel::KeypadField::Section;
        for (int key : c.keys)
            press(key);
        EXPECT_EQ(controlPanel().routeField->text(), QString::fromUtf8(c.route));
        EXPECT_EQ(controlPanel().sectionField->text(), QString::fromUtf8(c.section));
        EXPECT_EQ(controlPanel().dash->text(), QStringLiteral("-"));
    }
}

// The key sound comes from the resetSound option. routeSetSound is given a different file so that
// playing the wrong option would show up as "other.wav" in the logged commands.
TEST_F(ControlPanelTest, EveryKeyClicksWithTheKeySoundWithoutWaiting)
{
    SoundLog sound;
    const QString click = sound.file(QStringLiteral("click.wav"));
    changeOptions([&](Options& o) { o.resetSound = click; });
    changeOptions([&](Options& o) { o.routeSetSound = sound.file(QStringLiteral("other.wav")); });

    // The fourth digit is ignored by the full section field yet still clicks.
    const int keys[] = {Route, 1, Section, 2, 3, 4, 5, 0};
    for (int key : keys)
        press(key);
    // The 1 goes to the route, 区間 turns to the section, 2, 3 and 4 fill it, and 5 and 0 are
    // dropped. The result is "234" after eight key presses.
    EXPECT_EQ(controlPanel().sectionField->text(), QStringLiteral("234"));
    // Eight keys must give eight identical play commands. The comparison is exact, so a trailing
    // "wait", which makes an MCI play block until the sound ends, would fail here.
    EXPECT_EQ(sound.plays(), QStringList(std::size(keys), QStringLiteral("play 742S1 from 0")));
    EXPECT_EQ(sound.commands.filter(QStringLiteral("open")).size(), qsizetype(std::size(keys)));
    EXPECT_TRUE(sound.commands.filter(QStringLiteral("other.wav")).isEmpty());
    // Matches the whole open command, with the path in quotes and the alias after it. The count
    // shows that the file is opened again for each key and not once for all of them.
    EXPECT_EQ(sound.commands.filter(QStringLiteral("open \"%1\" type waveaudio alias 742S1").arg(click)).size(),
              qsizetype(std::size(keys)));
}

// With the option empty, no sound command at all may be sent, not even an open, and the digit must
// still reach its field.
TEST_F(ControlPanelTest, KeyWithoutASoundFileStillEntersItsDigit)
{
    SoundLog sound;
    changeOptions([](Options& o) { o.resetSound.clear(); });
    press(Route);
    press(7);
    EXPECT_EQ(controlPanel().routeField->text(), QStringLiteral("7"));
    EXPECT_TRUE(sound.commands.isEmpty());
}

// The option names mislead here: the route lists play resetSound, the same as the keypad, and the
// section lists play routeSetSound.
TEST_F(ControlPanelTest, RouteListsClickWithTheKeySoundAndSectionListsWithTheirOwn)
{
    SoundLog sound;
    const QString key = sound.file(QStringLiteral("key.wav"));
    const QString section = sound.file(QStringLiteral("section.wav"));
    changeOptions([&](Options& o) { o.resetSound = key; });
    changeOptions([&](Options& o) { o.routeSetSound = section; });
    controlPanel().showEntry(ControlPanel::Entry::DigitLists);

    // The items of a list widget receive the mouse on its viewport, so the click goes there. The
    // point is 4 pixels from the left edge, at the middle height of row 0.
    const auto clickFirstDigit = [](QListWidget* list) {
        const QRect item = list->visualItemRect(list->item(0));
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, QPoint(4, item.center().y()));
    };
    clickFirstDigit(controlPanel().routeDigitLists[0]);
    clickFirstDigit(controlPanel().sectionDigitLists[2]);
    controlPanel().routeDigitLists[4]->setCurrentRow(7);  // a change from code clicks as well

    EXPECT_EQ(controlPanel().routeDigitLists[0]->currentRow(), 0);
    EXPECT_EQ(controlPanel().sectionDigitLists[2]->currentRow(), 0);
    // Filtering keeps the order of the log, so entries 0, 1 and 2 belong to the route click, the
    // section click and the row set from code.
    const QStringList opens = sound.commands.filter(QStringLiteral("open"));
    // An ASSERT and not an EXPECT, because the next lines index three entries and would run past
    // the end of a shorter list.
    ASSERT_EQ(opens.size(), 3);
    EXPECT_TRUE(opens[0].contains(key));
    EXPECT_TRUE(opens[1].contains(section));
    EXPECT_TRUE(opens[2].contains(key));
    EXPECT_EQ(sound.plays(), QStringList(3, QStringLiteral("play 742S1 from 0")));
}

// A stock Qt item view makes its first row current when it gains focus with none current. Here
// that would enter a digit nobody chose and play its sound, so the lists have to suppress it.
TEST_F(ControlPanelTest, TabbingIntoADigitListNeitherClicksNorChoosesADigit)
{
    SoundLog sound;
    changeOptions([&](Options& o) { o.resetSound = sound.file(QStringLiteral("key.wav")); });
    changeOptions([&](Options& o) { o.routeSetSound = sound.file(QStringLiteral("section.wav")); });
    controlPanel().showEntry(ControlPanel::Entry::DigitLists);

    for (QListWidget* list : {controlPanel().routeDigitLists[0], controlPanel().sectionDigitLists[0]}) {
        // The focus event is delivered directly and handled before sendEvent returns, so the test
        // doesn't depend on the window being active or on the tab order.
        QFocusEvent tab(QEvent::FocusIn, Qt::TabFocusReason);
        QCoreApplication::sendEvent(list, &tab);
        // A current row of -1 is Qt's value for no row chosen.
        EXPECT_EQ(list->currentRow(), -1);
    }
    EXPECT_TRUE(sound.commands.isEmpty()) << sound.commands.join(u'\n').toStdString();
}

TEST_F(ControlPanelTest, KeypadKeysAreRoundedAndNumberedByIndex)
{
    // The expected shape starts 2 pixels in from the button's left and top edges. The button mask
    // and the panel's stored keyRegions entry must both equal it, so a change to one needs the
    // same change to the other.
    const QRegion rounded = roundedRectRegion(QRect(2, 2, 26, 23), QSize(2, 2));
    for (int i = 0; i < 12; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(controlPanel().keypadKeys()[i]->mask(), rounded);
        EXPECT_EQ(controlPanel().keyRegions[i], rounded);
        // Only places 0 to 9 carry their index as text. Places 10 and 11 are the two word keys,
        // whose texts are checked after the loop.
        if (i <= 9) {
            EXPECT_EQ(controlPanel().keypadKeys()[i]->text(), QString::number(i));
        }
    }
    EXPECT_EQ(controlPanel().routeKey->text(), QStringLiteral("系統"));
    EXPECT_EQ(controlPanel().sectionKey->text(), QStringLiteral("区間"));
}

TEST_F(ControlPanelTest, DoubleClickOnTheEmptyAreaSwitchesTheEntryFrame)
{
    ASSERT_EQ(frontFrame(), controlPanel().keypadFrame) << "the keypad is in front at creation";

    // A double-click that lands on a label of the frame does not switch.
    QTest::mouseDClick(controlPanel().keypadDisplayBox, Qt::LeftButton);
    // Qt passes a mouse event that a child leaves unhandled on to its parent, so a double-click on
    // a child can reach the frame. The frame must not treat it as one on its own empty area.
    EXPECT_EQ(frontFrame(), controlPanel().keypadFrame);
    EXPECT_EQ(controlPanel().shownEntry, ControlPanel::Entry::Keypad);

    // The point is in the frame's own coordinates and has to miss each child. If the layout
    // changes and something covers (5, 100), this double-click no longer tests the switch.
    QTest::mouseDClick(controlPanel().keypadFrame, Qt::LeftButton, {}, QPoint(5, 100));
    EXPECT_EQ(frontFrame(), controlPanel().digitListsFrame) << "the lists show";
    EXPECT_EQ(controlPanel().shownEntry, ControlPanel::Entry::DigitLists);

    QTest::mouseDClick(controlPanel().routeSettingTitle, Qt::LeftButton);
    EXPECT_EQ(frontFrame(), controlPanel().digitListsFrame);

    QTest::mouseDClick(controlPanel().digitListsFrame, Qt::LeftButton, {}, QPoint(5, 140));
    EXPECT_EQ(frontFrame(), controlPanel().keypadFrame) << "the keypad shows again";
    EXPECT_EQ(controlPanel().shownEntry, ControlPanel::Entry::Keypad);
}

TEST_F(ControlPanelTest, StoredEntryFrameIsRestoredAndABadOneRejected)
{
    // The stored number names the entry behind: 0 the lists, 1 the keypad.
    ControlPanelInfo stored = controlPanel().storePanelState();
    // The keypad is in front in a new panel, so the entry behind is the lists and the stored
    // number is 0. Storing 1 below puts the keypad behind and so brings the lists forward.
    EXPECT_EQ(stored.entryFrame, 0);
    stored.entryFrame = 1;
    controlPanel().restorePanelState(stored);
    EXPECT_EQ(frontFrame(), controlPanel().digitListsFrame);
    EXPECT_EQ(controlPanel().shownEntry, ControlPanel::Entry::DigitLists);
    EXPECT_EQ(controlPanel().storePanelState().entryFrame, 1);

    // Covers the first number past the valid pair, a negative one and a large one. Each must raise
    // the subscript error.
    for (int16_t bad : {int16_t(2), int16_t(-1), int16_t(300)}) {
        stored.entryFrame = bad;
        // Written out as try and catch because the error number is checked as well as the type.
        // ADD_FAILURE is reached only if the call returns normally, and the loop then goes on to
        // the next value.
        try {
            controlPanel().restorePanelState(stored);
            ADD_FAILURE() << "entry frame " << bad << " accepted";
        } catch (const VbError& e) {
            EXPECT_EQ(e.number(), vberr::SubscriptOutOfRange);
        }
    }
    // A rejected restore must leave the panel as it was. The last accepted number was 1, so the
    // lists are still in front after three failures.
    EXPECT_EQ(controlPanel().shownEntry, ControlPanel::Entry::DigitLists);
    EXPECT_EQ(frontFrame(), controlPanel().digitListsFrame);
}

// Where a part of the bar is drawn now.
QRect partOf(QScrollBar* bar, QStyle::SubControl part)
{
    // QScrollBar's own initStyleOption is protected, so the option is filled by hand from the
    // public getters. The style computes the part's rectangle from these values, so they must
    // match the bar's state at the time of the call.
    QStyleOptionSlider option;
    option.initFrom(bar);
    option.orientation = bar->orientation();
    option.minimum = bar->minimum();
    option.maximum = bar->maximum();
    option.sliderPosition = bar->sliderPosition();
    option.sliderValue = bar->value();
    option.singleStep = bar->singleStep();
    option.pageStep = bar->pageStep();
    // Tells the style to mirror the slider's place when the bar's appearance is inverted. Without
    // it the computed rectangles could lie at the wrong end and the mouse would miss the slider.
    option.upsideDown = bar->invertedAppearance();
    return bar->style()->subControlRect(QStyle::CC_ScrollBar, &option, part, bar);
}

// Drags the bar's slider as far as it goes towards the given end.
void dragSlider(QScrollBar* bar, bool toLeft)
{
    const QPoint grip = partOf(bar, QStyle::SC_ScrollBarSlider).center();
    // The target lies 200 pixels beyond the bar's end, so the value has to stop at the limit
    // whatever the bar's width or the slider's length. The height stays that of the grip.
    const QPoint end(toLeft ? -200 : bar->width() + 200, grip.y());
    QTest::mousePress(bar, Qt::LeftButton, {}, grip);
    QTest::mouseMove(bar, QPoint((grip.x() + end.x()) / 2, grip.y()));
    QTest::mouseMove(bar, end);
    QTest::mouseRelease(bar, Qt::LeftButton, {}, end);
}

TEST_F(ControlPanelTest, ScrollBarsRunBackwardsAndDriveTheStrip)
{
    EXPECT_EQ(controlPanel().scrollSpeedBar->value(), 1);
    EXPECT_EQ(controlPanel().scrollIntervalBar->value(), 0);
    EXPECT_EQ(controlPanel().scrollSpeedValue->text(), QStringLiteral("1"));
    EXPECT_EQ(controlPanel().scrollIntervalValue->text(), QStringLiteral("0"));

    struct Case {
        Bar bar;
        bool toLeft;
        int value;
    };
    // The order matters: both bars start at the right end, go left one after the other, then
    // return. Each drag therefore makes a real change, and the left end holds the maximum, 2000 or
    // 3000.
    const Case cases[] = {{Speed, true, 2000}, {Interval, true, 3000}, {Speed, false, 1}, {Interval, false, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "bar " << c.bar << (c.toLeft ? " left" : " right"));
        dragSlider(scrollBar(c.bar), c.toLeft);
        EXPECT_EQ(scrollBar(c.bar)->value(), c.value);
        EXPECT_EQ(scrollValue(c.bar)->text(), QString::number(c.value));
        // Both strip properties follow both bars on every change.
        EXPECT_EQ(strip().speed(), controlPanel().scrollSpeedBar->value());
        EXPECT_EQ(strip().scrollStartWait(), controlPanel().scrollIntervalBar->value());
    }
}

TEST_F(ControlPanelTest, ScrollBarArrowsAndPagesMoveTheSliderTowardsThemselves)
{
    for (Bar bar : {Speed, Interval}) {
        QScrollBar* scroll = scrollBar(bar);
        // Starts well inside both ranges, 1 to 2000 and 0 to 3000, to leave room for a move either
        // way.
        scroll->setValue(1000);
        struct Case {
            const char* what;
            QStyle::SubControl part;
            int change;  // towards the left end is up
        };
        // On an ordinary bar SubLine and SubPage lower the value. Here they lie on the left, where
        // the high end is, so they raise it.
        const Case cases[] = {
            {"left arrow", QStyle::SC_ScrollBarSubLine, +scroll->singleStep()},
            {"right arrow", QStyle::SC_ScrollBarAddLine, -scroll->singleStep()},
            {"left of the slider", QStyle::SC_ScrollBarSubPage, +scroll->pageStep()},
            {"right of the slider", QStyle::SC_ScrollBarAddPage, -scroll->pageStep()},
        };
        for (const Case& c : cases) {
            SCOPED_TRACE(testing::Message() << "bar " << bar << ", " << c.what);
            // Read again for each case because the slider is not put back in between. partOf is
            // likewise called afresh, since the page areas shift as the slider moves.
            const int before = scroll->value();
            QTest::mouseClick(scroll, Qt::LeftButton, {}, partOf(scroll, c.part).center());
            EXPECT_EQ(scroll->value(), before + c.change);
        }
    }
}

// Home usually means the minimum, but it goes to the left end, which here is the maximum: 2000 for
// the speed and 3000 for the interval.
TEST_F(ControlPanelTest, HomeAndEndKeysGoToTheLeftAndRightEnds)
{
    struct Case {
        Bar bar;
        Qt::Key key;
        int value;
    };
    const Case cases[] = {{Speed, Qt::Key_Home, 2000},
                          {Speed, Qt::Key_End, 1},
                          {Interval, Qt::Key_Home, 3000},
                          {Interval, Qt::Key_End, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "bar " << c.bar << (c.key == Qt::Key_Home ? " Home" : " End"));
        // Moves the bar off its ends first, so the key has to change the value and the label has
        // to be updated.
        scrollBar(c.bar)->setValue(1000);
        QTest::keyClick(scrollBar(c.bar), c.key);
        EXPECT_EQ(scrollBar(c.bar)->value(), c.value);
        EXPECT_EQ(scrollValue(c.bar)->text(), QString::number(c.value));
    }
}

TEST_F(ControlPanelTest, ScrollValueSetByCodeRunsTheChangeHandling)
{
    controlPanel().scrollIntervalBar->setValue(1234);
    EXPECT_EQ(controlPanel().scrollIntervalValue->text(), QStringLiteral("1234"));
    EXPECT_EQ(strip().scrollStartWait(), 1234);
    // The change handling writes both properties to the strip, so the speed is checked too. It
    // must still be the untouched bar's starting value of 1.
    EXPECT_EQ(strip().speed(), 1);
}

TEST_F(ControlPanelTest, PreviewToggleWidensAndNarrowsTheWindow)
{
    // The preview widgets are judged by whether their geometry lies inside the client area, not by
    // isVisible(). Narrowing the window leaves them outside it.
    const auto previewShows = [&] {
        const QRect client = controlPanel().rect();
        return client.contains(controlPanel().previewCaption->geometry()) &&
               client.contains(controlPanel().previewBox->geometry()) &&
               client.contains(controlPanel().companyCombo->geometry());
    };
    EXPECT_EQ(controlPanel().width(), 353);
    EXPECT_EQ(controlPanel().height(), 173);
    EXPECT_FALSE(previewShows());

    QTest::mouseClick(controlPanel().previewSwitch, Qt::LeftButton);
    // At 15 twips to the pixel, 9000 twips are 600 pixels, and 6 pixels of border leave a client
    // width of 594.
    EXPECT_EQ(controlPanel().width(), 594) << "outer width 9000 twips less the dialog border";
    EXPECT_EQ(controlPanel().height(), 173);
    EXPECT_EQ(controlPanel().previewSwitch->text(), QStringLiteral("<<"));
    EXPECT_EQ(controlPanel().previewSwitch->toolTip(), QStringLiteral("整理券プレビューを隠します"));
    EXPECT_TRUE(previewShows());

    // The settings restore unchecks it from code.
    controlPanel().previewSwitch->setChecked(false);
    EXPECT_EQ(controlPanel().width(), 353);
    EXPECT_EQ(controlPanel().previewSwitch->text(), QStringLiteral(">>"));
    EXPECT_EQ(controlPanel().previewSwitch->toolTip(), QStringLiteral("整理券プレビューを開きます"));
    EXPECT_FALSE(previewShows());
}

// The preview adds 594 - 353 = 241 pixels. A panel already at the right edge has to move left by
// that much to keep its right edge in place.
TEST_F(ControlPanelTest, WidenedAtTheRightEdgeThePanelStaysOnScreen)
{
    const QRect available = controlPanel().screen()->availableGeometry();
    screenfit::placeAtBottomRight(controlPanel());
    const QPoint start = controlPanel().pos();
    QTest::mouseClick(controlPanel().previewSwitch, Qt::LeftButton);
    EXPECT_TRUE(available.contains(controlPanel().frameGeometry()));
    EXPECT_EQ(controlPanel().frameGeometry().right(), available.right());
    EXPECT_EQ(controlPanel().pos().y(), start.y());
    QTest::mouseClick(controlPanel().previewSwitch, Qt::LeftButton);
    // Narrowing must undo the move as well. Otherwise the panel would creep to the left with each
    // pair of clicks.
    EXPECT_EQ(controlPanel().pos(), start);
}

// Records whether the display window was enabled while the box showed.
class VersionDialogs : public ScriptedDialogs {
public:
    void showVersionBox(QWidget* owner, const QString& text) override
    {
        owners.append(owner);
        // Taken during the call because the window is enabled again once the box is done. A check
        // after the click could not tell whether it had ever been disabled.
        displayEnabled.append(board::displayWindow().isEnabled());
        ScriptedDialogs::showVersionBox(owner, text);
    }
    QList<QWidget*> owners;
    QList<bool> displayEnabled;
};

TEST_F(ControlPanelTest, VersionBoxShowsModelVersionCreditsAndThisYear)
{
    VersionDialogs dialogs;
    // Two different years show that the date is read at each click and not kept from the first.
    // For 2031 the credit line must end in "2024-2031".
    for (int year : {2031, 2047}) {
        SCOPED_TRACE(year);
        time.date = QDate(year, 3, 15);
        QTest::mouseClick(controlPanel().versionButton, Qt::LeftButton);
        ASSERT_FALSE(dialogs.versionTexts.isEmpty());
        // takeLast also removes the text, so the check for an empty list in the second round can
        // pass only if that click showed a box of its own. The split leaves an empty sixth part
        // after the final CR LF.
        const QStringList lines = dialogs.versionTexts.takeLast().split(QStringLiteral("\r\n"));
        ASSERT_EQ(lines.size(), 6) << "five lines, each ended by CR LF";
        EXPECT_EQ(lines[0], QStringLiteral("型番：742"));
        EXPECT_EQ(lines[1], QStringLiteral("バージョン：4.0.0"));
        EXPECT_EQ(lines[2], QString());
        EXPECT_FALSE(lines[3].isEmpty());
        EXPECT_TRUE(lines[4].endsWith(QStringLiteral("2024-%1").arg(year))) << lines[4].toStdString();
        EXPECT_EQ(lines[5], QString());
    }
    EXPECT_EQ(dialogs.owners, (QList<QWidget*>{&controlPanel(), &controlPanel()}));
    EXPECT_EQ(dialogs.displayEnabled, (QList<bool>{false, false}));
    EXPECT_TRUE(board::displayWindow().isEnabled());
    EXPECT_TRUE(controlPanel().isEnabled());
}

TEST_F(ControlPanelTest, SettingsButtonLocksBothWindowsAroundTheDialogAndResendsTheStopName)
{
    app.fareTable().stops[2].name = QStringLiteral("市役所前");
    app.boardPosition().currentIndex = 2;

    QList<QWidget*> shown;
    bool lockedWhileShown = false;
    // The handler stands in for the modal display, so the click returns without anyone closing the
    // dialog. The lock state is noted inside it, since both windows are enabled again afterwards.
    setModalShowHandler([&](QWidget& window) {
        shown.append(&window);
        lockedWhileShown = !board::displayWindow().isEnabled() && !controlPanel().isEnabled();
    });
    // Puts a different name on the strip first, so the image can match at the end only if closing
    // the settings sent the current stop's name again.
    strip().showName(QStringLiteral("旧停留所"));
    QTest::mouseClick(controlPanel().settingsButton, Qt::LeftButton);
    // The handler holds references to local variables and is registered outside the fixture, so it
    // must be removed before this test ends. The ModalShow test below also needs the real display.
    setModalShowHandler(nullptr);

    EXPECT_EQ(shown, (QList<QWidget*>{&app.optionsDialog()}));
    EXPECT_TRUE(lockedWhileShown);
    EXPECT_TRUE(board::displayWindow().isEnabled());
    EXPECT_TRUE(controlPanel().isEnabled());

    // The strip shows the current stop now, as drawn for that name alone.
    StopNameStrip reference;
    reference.showName(QStringLiteral("市役所前"));
    EXPECT_EQ(strip().stripImage(), reference.stripImage());
}

TEST(ModalShow, ReturnsWhenTheWindowIsHiddenAndRestoresItsModality)
{
    QWidget window;
    // Has to be queued before showModal, which does not return while the window is visible. The
    // zero timer fires once the event loop inside that call is running, and hiding the window is
    // what ends the wait.
    QTimer::singleShot(0, &window, [&] {
        EXPECT_TRUE(window.isVisible());
        EXPECT_EQ(window.windowModality(), Qt::ApplicationModal);
        window.hide();
    });
    showModal(window);
    EXPECT_FALSE(window.isVisible());
    // NonModal is what a new QWidget starts with, so the application modality was set only for the
    // duration of the call.
    EXPECT_EQ(window.windowModality(), Qt::NonModal);
}

TEST(PictureBoxDrawing, KeepsItsDrawingWhenGrownAndClearsToItsBackColour)
{
    PictureBox box(Qt::white);
    box.resize(20, 10);
    box.image().setPixel(5, 5, qRgb(255, 0, 0));
    box.resize(40, 30);
    // The image may be larger than the box, so only a lower bound is checked.
    EXPECT_GE(box.image().width(), 40);
    EXPECT_GE(box.image().height(), 30);
    EXPECT_EQ(box.image().pixel(5, 5), qRgb(255, 0, 0));
    // The point (35, 25) lies outside the first size of 20 by 10, so it shows that newly gained
    // area is filled with the back colour, while the red pixel at (5, 5) survives the growth.
    EXPECT_EQ(box.image().pixel(35, 25), qRgb(255, 255, 255));
    box.clear();
    EXPECT_EQ(box.image().pixel(5, 5), qRgb(255, 255, 255));
}

}  // namespace
