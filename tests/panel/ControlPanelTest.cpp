// The control panel as the operator uses it: keypad and digit lists, the
// entry-frame switch, the scroll bars, the settings and version buttons
// and the preview toggle.
#include "companion/Dialogs.h"
#include "core/BoardApp.h"
#include "core/DataIo.h"
#include "panel/GraphicalButton.h"
#include "panel/ModalShow.h"
#include "panel/PictureBox.h"
#include "panel/frmCtl.h"
#include "platform/Files.h"
#include "platform/ScreenFit.h"
#include "platform/VbError.h"
#include "platform/WindowShape.h"
#include "settings/frmOption.h"
#include "tests/support/FakeTime.h"
#include "tests/support/ScriptedDialogs.h"
#include "tests/support/SoundLog.h"
#include "widgets/ChimeiCtl_A.h"
#include "widgets/Form1.h"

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

// Short names, so that a key list can mix digits with the two word keys. All are indexes into
// CommandButton1, where 0 to 9 are the digits.
constexpr int Route = frmCtl::kRouteKey;
constexpr int Section = frmCtl::kSectionKey;

class ControlPanel : public ::testing::Test {
protected:
    void SetUp() override
    {
        // This name is kept outside the fixture, so TearDown() has to clear it again or it would
        // carry over into later tests.
        files::setProgramBaseName(QStringLiteral("742"));
        ctl().Form_Load();
        ctl().show();
    }
    void TearDown() override { files::setProgramBaseName(QString()); }

    frmCtl& ctl() { return board::ctl(); }
    ChimeiCtl_A& strip() { return *app.form1().ChimeiCtl; }

    // A real click on the button, so the signal connections are tested along with the handler.
    void press(int key) { QTest::mouseClick(ctl().CommandButton1[key], Qt::LeftButton); }

    // The entry frame the operator sees: the one in front at a point that
    // both frames cover and no child of theirs does.
    QWidget* frontFrame() { return ctl().childAt(QPoint(7, 100)); }

    // Declared before app, so the fake clock is in place while the application is built and is
    // still there when it is destroyed.
    FakeTime time;
    BoardApp app{makeControlPanel};
};

TEST_F(ControlPanel, KeypadFillsTheRouteAndSectionFields)
{
    struct Case {
        const char* what;
        std::vector<int> keys;
        const char* route;
        const char* section;
    };
    // In the sixth case 系統, 1, 2 gives route 12, then 区間, 3, 4 gives section 34, and the second 系統
    // clears the route alone, leaving an empty route and 34.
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
        ctl().Label2[frmCtl::kRouteField]->clear();
        ctl().Label2[frmCtl::kSectionField]->clear();
        // Emptying the labels is not enough: the panel remembers which field the last 系統 or 区間
        // chose, and the next case's digits would go there. The first case depends on neither
        // having been chosen.
        ctl().nKeypadTarget = 0;
        for (int key : c.keys)
            press(key);
        EXPECT_EQ(ctl().Label2[frmCtl::kRouteField]->text(), QString::fromUtf8(c.route));
        EXPECT_EQ(ctl().Label2[frmCtl::kSectionField]->text(), QString::fromUtf8(c.section));
        EXPECT_EQ(ctl().Label2[frmCtl::kDashField]->text(), QStringLiteral("-"));
    }
}

TEST_F(ControlPanel, EveryKeyClicksWithTheKeySoundWithoutWaiting)
{
    SoundLog sound;
    const QString click = sound.file(QStringLiteral("click.wav"));
    app.option().txtSelectSound[frmOption::kResetSound]->setText(click);
    // A different file for the section sound, so a key that picked the wrong setting would show up
    // in the log.
    app.option().txtSelectSound[frmOption::kRouteSetSound]->setText(sound.file(QStringLiteral("other.wav")));

    // The fourth digit is ignored by the full section field yet still clicks.
    const int keys[] = {Route, 1, Section, 2, 3, 4, 5, 0};
    for (int key : keys)
        press(key);
    // 区間 empties the section, 2, 3 and 4 fill it, and 5 and 0 find it full.
    EXPECT_EQ(ctl().Label2[frmCtl::kSectionField]->text(), QStringLiteral("234"));
    // Eight keys, eight plays. The text is compared whole, so a "wait" at its end, which makes an
    // MCI command block until the sound is over, would fail here.
    EXPECT_EQ(sound.plays(), QStringList(std::size(keys), QStringLiteral("play 742S1 from 0")));
    EXPECT_EQ(sound.commands.filter(QStringLiteral("open")).size(), qsizetype(std::size(keys)));
    EXPECT_TRUE(sound.commands.filter(QStringLiteral("other.wav")).isEmpty());
    EXPECT_EQ(sound.commands.filter(QStringLiteral("open \"%1\" type waveaudio alias 742S1").arg(click)).size(),
              qsizetype(std::size(keys)));
}

TEST_F(ControlPanel, KeyWithoutASoundFileStillEntersItsDigit)
{
    SoundLog sound;
    app.option().txtSelectSound[frmOption::kResetSound]->clear();
    press(Route);
    press(7);
    EXPECT_EQ(ctl().Label2[frmCtl::kRouteField]->text(), QStringLiteral("7"));
    // With no file set, not even an open command goes out.
    EXPECT_TRUE(sound.commands.isEmpty());
}

TEST_F(ControlPanel, RouteListsClickWithTheKeySoundAndSectionListsWithTheirOwn)
{
    SoundLog sound;
    const QString key = sound.file(QStringLiteral("key.wav"));
    const QString section = sound.file(QStringLiteral("section.wav"));
    app.option().txtSelectSound[frmOption::kResetSound]->setText(key);
    app.option().txtSelectSound[frmOption::kRouteSetSound]->setText(section);
    // Brings the digit lists to the front in place of the keypad.
    ctl().Frame1_DblClick(1);

    const auto clickFirstDigit = [](QListWidget* list) {
        const QRect item = list->visualItemRect(list->item(0));
        // The viewport receives the mouse in a list widget, and visualItemRect() is in viewport
        // coordinates, so the click has to be sent there and not to the list itself.
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, QPoint(4, item.center().y()));
    };
    clickFirstDigit(ctl().List2[0]);
    clickFirstDigit(ctl().List3[2]);
    ctl().List2[4]->setCurrentRow(7);  // a change from code clicks as well

    EXPECT_EQ(ctl().List2[0]->currentRow(), 0);
    EXPECT_EQ(ctl().List3[2]->currentRow(), 0);
    const QStringList opens = sound.commands.filter(QStringLiteral("open"));
    // Fatal, because the next lines index the list. The opens come in the order of the three
    // changes: route list, section list, route list.
    ASSERT_EQ(opens.size(), 3);
    EXPECT_TRUE(opens[0].contains(key));
    EXPECT_TRUE(opens[1].contains(section));
    EXPECT_TRUE(opens[2].contains(key));
    EXPECT_EQ(sound.plays(), QStringList(3, QStringLiteral("play 742S1 from 0")));
}

TEST_F(ControlPanel, TabbingIntoADigitListNeitherClicksNorChoosesADigit)
{
    SoundLog sound;
    app.option().txtSelectSound[frmOption::kResetSound]->setText(sound.file(QStringLiteral("key.wav")));
    app.option().txtSelectSound[frmOption::kRouteSetSound]->setText(sound.file(QStringLiteral("section.wav")));
    ctl().Frame1_DblClick(1);

    for (QListWidget* list : {ctl().List2[0], ctl().List3[0]}) {
        // The event is sent directly, so the test does not depend on the window being active.
        QFocusEvent tab(QEvent::FocusIn, Qt::TabFocusReason);
        QCoreApplication::sendEvent(list, &tab);
        // By default a Qt item view makes its first item current when it gets the focus and has
        // none. That would enter a digit and play a sound nobody asked for; -1 means there is
        // still no choice.
        EXPECT_EQ(list->currentRow(), -1);
    }
    EXPECT_TRUE(sound.commands.isEmpty()) << sound.commands.join(u'\n').toStdString();
}

TEST_F(ControlPanel, KeypadKeysAreRoundedAndNumberedByIndex)
{
    const QRegion rounded = CreateRoundRectRgn(2, 2, 28, 25, 2, 2);
    for (int i = 0; i < 12; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(ctl().CommandButton1[i]->mask(), rounded);
        // The panel keeps each region in hBtnRgn as well, and it must match the mask the key
        // really has.
        EXPECT_EQ(ctl().hBtnRgn[i], rounded);
        // Only 0 to 9 carry their index as text; the two word keys are checked after the loop.
        if (i <= 9) {
            EXPECT_EQ(ctl().CommandButton1[i]->text(), QString::number(i));
        }
    }
    EXPECT_EQ(ctl().CommandButton1[Route]->text(), QStringLiteral("系統"));
    EXPECT_EQ(ctl().CommandButton1[Section]->text(), QStringLiteral("区間"));
}

TEST_F(ControlPanel, DoubleClickOnTheEmptyAreaSwitchesTheEntryFrame)
{
    ASSERT_EQ(frontFrame(), ctl().Frame1[frmCtl::kKeypadEntry]) << "the keypad is in front at creation";

    // A double-click that lands on a label of the frame does not switch.
    QTest::mouseDClick(ctl().Label9, Qt::LeftButton);
    EXPECT_EQ(frontFrame(), ctl().Frame1[frmCtl::kKeypadEntry]);
    EXPECT_EQ(ctl().nEntryFrame, 0);

    // The state is checked in two ways throughout: which frame is really in front, and
    // nEntryFrame, where 0 is the keypad and 1 the lists.
    QTest::mouseDClick(ctl().Frame1[frmCtl::kKeypadEntry], Qt::LeftButton, {}, QPoint(5, 100));
    EXPECT_EQ(frontFrame(), ctl().Frame1[frmCtl::kListsEntry]) << "the lists show";
    EXPECT_EQ(ctl().nEntryFrame, 1);

    QTest::mouseDClick(ctl().Label5, Qt::LeftButton);
    EXPECT_EQ(frontFrame(), ctl().Frame1[frmCtl::kListsEntry]);

    QTest::mouseDClick(ctl().Frame1[frmCtl::kListsEntry], Qt::LeftButton, {}, QPoint(5, 140));
    EXPECT_EQ(frontFrame(), ctl().Frame1[frmCtl::kKeypadEntry]) << "the keypad shows again";
    EXPECT_EQ(ctl().nEntryFrame, 0);
}

TEST_F(ControlPanel, StoredEntryFrameIsRestoredAndABadOneRejected)
{
    // Called directly with 1, the handler ends with frame 1 in front: here the argument is the
    // frame to show, not the one that was double-clicked.
    ctl().Frame1_DblClick(1);
    EXPECT_EQ(frontFrame(), ctl().Frame1[frmCtl::kListsEntry]);
    EXPECT_EQ(ctl().nEntryFrame, 1);

    // Just above the two valid indexes, below them, and far above.
    for (int16_t bad : {int16_t(2), int16_t(-1), int16_t(300)}) {
        try {
            ctl().Frame1_DblClick(bad);
            // Without this, an index accepted without an exception would pass unnoticed. It does
            // not end the test, so the other values are still tried.
            ADD_FAILURE() << "index " << bad << " accepted";
        } catch (const VbError& e) {
            EXPECT_EQ(e.number(), vberr::SubscriptOutOfRange);
        }
    }
    // The exception has to come before anything is changed: after three refusals the lists are
    // still in front.
    EXPECT_EQ(ctl().nEntryFrame, 1);
    EXPECT_EQ(frontFrame(), ctl().Frame1[frmCtl::kListsEntry]);
}

// Where a part of the bar is drawn now.
QRect partOf(QScrollBar* bar, QStyle::SubControl part)
{
    // QScrollBar fills such an option for itself in a protected method, so the fields are copied
    // here by hand.
    QStyleOptionSlider option;
    option.initFrom(bar);
    option.orientation = bar->orientation();
    option.minimum = bar->minimum();
    option.maximum = bar->maximum();
    option.sliderPosition = bar->sliderPosition();
    option.sliderValue = bar->value();
    option.singleStep = bar->singleStep();
    option.pageStep = bar->pageStep();
    // The bars run backwards; without this flag the style would work out the slider's place as if
    // the minimum were on the left, and the clicks and drags would miss it.
    option.upsideDown = bar->invertedAppearance();
    return bar->style()->subControlRect(QStyle::CC_ScrollBar, &option, part, bar);
}

// Drags the bar's slider as far as it goes towards the given end.
void dragSlider(QScrollBar* bar, bool toLeft)
{
    // Taken before the button goes down, since the slider moves away during the drag.
    const QPoint grip = partOf(bar, QStyle::SC_ScrollBarSlider).center();
    // 200 pixels beyond the bar's end, so the slider reaches its limit whatever its length and
    // starting place.
    const QPoint end(toLeft ? -200 : bar->width() + 200, grip.y());
    QTest::mousePress(bar, Qt::LeftButton, {}, grip);
    QTest::mouseMove(bar, QPoint((grip.x() + end.x()) / 2, grip.y()));
    QTest::mouseMove(bar, end);
    QTest::mouseRelease(bar, Qt::LeftButton, {}, end);
}

TEST_F(ControlPanel, ScrollBarsRunBackwardsAndDriveTheStrip)
{
    EXPECT_EQ(ctl().HScroll1[frmCtl::kScrollSpeed]->value(), 1);
    EXPECT_EQ(ctl().HScroll1[frmCtl::kScrollInterval]->value(), 0);
    EXPECT_EQ(ctl().Label1[frmCtl::kScrollSpeed]->text(), QStringLiteral("1"));
    EXPECT_EQ(ctl().Label1[frmCtl::kScrollInterval]->text(), QStringLiteral("0"));

    struct Case {
        int bar;
        bool toLeft;
        int value;
    };
    // The left end holds the maximum and the right end the minimum. The bars keep their places
    // from case to case, so the pair of speed and wait runs 2000 and 0, 2000 and 3000, 1 and 3000,
    // 1 and 0.
    const Case cases[] = {{0, true, 2000}, {1, true, 3000}, {0, false, 1}, {1, false, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "bar " << c.bar << (c.toLeft ? " left" : " right"));
        dragSlider(ctl().HScroll1[c.bar], c.toLeft);
        EXPECT_EQ(ctl().HScroll1[c.bar]->value(), c.value);
        EXPECT_EQ(ctl().Label1[c.bar]->text(), QString::number(c.value));
        // Both strip properties follow both bars on every change.
        EXPECT_EQ(strip().Speed(), ctl().HScroll1[frmCtl::kScrollSpeed]->value());
        EXPECT_EQ(strip().ScrollStartWait(), ctl().HScroll1[frmCtl::kScrollInterval]->value());
    }
}

TEST_F(ControlPanel, ScrollBarArrowsAndPagesMoveTheSliderTowardsThemselves)
{
    for (int bar = 0; bar < 2; ++bar) {
        QScrollBar* scroll = ctl().HScroll1[bar];
        // 1000 is well inside both ranges, 1 to 2000 and 0 to 3000, leaving room for steps either
        // way.
        scroll->setValue(1000);
        struct Case {
            const char* what;
            QStyle::SubControl part;
            int change;  // towards the left end is up
        };
        const Case cases[] = {
            {"left arrow", QStyle::SC_ScrollBarSubLine, +scroll->singleStep()},
            {"right arrow", QStyle::SC_ScrollBarAddLine, -scroll->singleStep()},
            {"left of the slider", QStyle::SC_ScrollBarSubPage, +scroll->pageStep()},
            {"right of the slider", QStyle::SC_ScrollBarAddPage, -scroll->pageStep()},
        };
        for (const Case& c : cases) {
            SCOPED_TRACE(testing::Message() << "bar " << bar << ", " << c.what);
            // Read anew for each case, because the value carries on from the click before: each
            // step to the left is undone by the step to the right after it.
            const int before = scroll->value();
            // The part is located again at each click, as the areas beside the slider change when
            // it moves.
            QTest::mouseClick(scroll, Qt::LeftButton, {}, partOf(scroll, c.part).center());
            EXPECT_EQ(scroll->value(), before + c.change);
        }
    }
}

TEST_F(ControlPanel, HomeAndEndKeysGoToTheLeftAndRightEnds)
{
    struct Case {
        int bar;
        Qt::Key key;
        int value;
    };
    // Qt's sliders normally take Home to the minimum. Here the key follows the picture: Home goes
    // to the left end, which holds the maximum.
    const Case cases[] = {{0, Qt::Key_Home, 2000}, {0, Qt::Key_End, 1}, {1, Qt::Key_Home, 3000}, {1, Qt::Key_End, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "bar " << c.bar << (c.key == Qt::Key_Home ? " Home" : " End"));
        // Starting from the middle, each key has to move the bar to pass.
        ctl().HScroll1[c.bar]->setValue(1000);
        QTest::keyClick(ctl().HScroll1[c.bar], c.key);
        EXPECT_EQ(ctl().HScroll1[c.bar]->value(), c.value);
        EXPECT_EQ(ctl().Label1[c.bar]->text(), QString::number(c.value));
    }
}

TEST_F(ControlPanel, ScrollValueSetByCodeRunsTheChangeHandling)
{
    ctl().HScroll1[frmCtl::kScrollInterval]->setValue(1234);
    EXPECT_EQ(ctl().Label1[frmCtl::kScrollInterval]->text(), QStringLiteral("1234"));
    EXPECT_EQ(strip().ScrollStartWait(), 1234);
    // The speed is sent to the strip again along with the wait, but its value stays at the initial
    // 1.
    EXPECT_EQ(strip().Speed(), 1);
}

TEST_F(ControlPanel, PreviewToggleWidensAndNarrowsTheWindow)
{
    // True only when the caption, the ticket picture and the list all lie wholly inside the client
    // area; one of them cut off is enough to make it false.
    const auto previewShows = [&] {
        const QRect client = ctl().rect();
        return client.contains(ctl().Label4->geometry()) && client.contains(ctl().picSeirikenPrev->geometry()) &&
               client.contains(ctl().Combo1->geometry());
    };
    EXPECT_EQ(ctl().width(), 353);
    EXPECT_EQ(ctl().height(), 173);
    EXPECT_FALSE(previewShows());

    QTest::mouseClick(ctl().Check4, Qt::LeftButton);
    // At 15 twips to the pixel, 9000 twips are 600 pixels, and the border takes 6 of them.
    EXPECT_EQ(ctl().width(), 594) << "outer width 9000 twips less the dialog border";
    EXPECT_EQ(ctl().height(), 173);
    EXPECT_EQ(ctl().Check4->text(), QStringLiteral("<<"));
    EXPECT_EQ(ctl().Check4->toolTip(), QStringLiteral("整理券プレビューを隠します"));
    EXPECT_TRUE(previewShows());

    // The settings restore unchecks it from code.
    ctl().Check4->setChecked(false);
    // setChecked() raises no click, only the change of state, so the narrowing must be tied to the
    // state and not to the mouse.
    EXPECT_EQ(ctl().width(), 353);
    EXPECT_EQ(ctl().Check4->text(), QStringLiteral(">>"));
    EXPECT_EQ(ctl().Check4->toolTip(), QStringLiteral("整理券プレビューを開きます"));
    EXPECT_FALSE(previewShows());
}

TEST_F(ControlPanel, WidenedAtTheRightEdgeThePanelStaysOnScreen)
{
    const QRect available = ctl().screen()->availableGeometry();
    screenfit::placeAtBottomRight(ctl());
    const QPoint start = ctl().pos();
    QTest::mouseClick(ctl().Check4, Qt::LeftButton);
    EXPECT_TRUE(available.contains(ctl().frameGeometry()));
    // The panel grows by 594 - 353 = 241 pixels, which at the right edge would all lie off the
    // screen. It moves left instead, with its right side on the edge.
    EXPECT_EQ(ctl().frameGeometry().right(), available.right());
    EXPECT_EQ(ctl().pos().y(), start.y());
    QTest::mouseClick(ctl().Check4, Qt::LeftButton);
    // Narrowing has to undo that move too, or the panel would creep to the left with every opening
    // and closing.
    EXPECT_EQ(ctl().pos(), start);
}

// Records whether the display window was enabled while the box showed.
class VersionDialogs : public ScriptedDialogs {
public:
    void versionBox(HWND owner, const QString& text) override
    {
        owners.append(owner);
        // Has to be read during the call, because the display window is enabled again by the time
        // the click returns.
        displayEnabled.append(board::form1().isEnabled());
        ScriptedDialogs::versionBox(owner, text);
    }
    QList<HWND> owners;
    QList<bool> displayEnabled;
};

TEST_F(ControlPanel, VersionBoxShowsModelVersionCreditsAndThisYear)
{
    VersionDialogs dialogs;
    // Two years, so that a year fixed in the text cannot pass; the year has to come from the clock
    // that the test sets.
    for (int year : {2031, 2047}) {
        SCOPED_TRACE(year);
        time.date = QDate(year, 3, 15);
        QTest::mouseClick(ctl().Command8, Qt::LeftButton);
        // Fatal, because takeLast() must not be called on an empty list.
        ASSERT_FALSE(dialogs.versionTexts.isEmpty());
        const QStringList lines = dialogs.versionTexts.takeLast().split(QStringLiteral("\r\n"));
        ASSERT_EQ(lines.size(), 6) << "five lines, each ended by CR LF";
        EXPECT_EQ(lines[0], QStringLiteral("型番：742"));
        EXPECT_EQ(lines[1], QStringLiteral("バージョン：4.0.0"));
        EXPECT_EQ(lines[2], QString());
        EXPECT_FALSE(lines[3].isEmpty());
        EXPECT_TRUE(lines[4].endsWith(QStringLiteral("2024-%1").arg(year))) << lines[4].toStdString();
        // The empty piece that split() leaves after the final CR LF.
        EXPECT_EQ(lines[5], QString());
    }
    // One entry for each of the two years: the panel owned the box both times.
    EXPECT_EQ(dialogs.owners, (QList<HWND>{&ctl(), &ctl()}));
    EXPECT_EQ(dialogs.displayEnabled, (QList<bool>{false, false}));
    EXPECT_TRUE(board::form1().isEnabled());
    EXPECT_TRUE(ctl().isEnabled());
}

TEST_F(ControlPanel, SettingsButtonLocksBothWindowsAroundTheDialogAndResendsTheStopName)
{
    DataIo& data = app.dataIo();
    data.FareStore[3].strStopName = QStringLiteral("市役所前");
    // The current stop's name is taken from the entry after nCurIndex, so index 2 goes with entry
    // 3.
    data.nCurIndex = 2;

    QList<QWidget*> shown;
    bool lockedWhileShown = false;
    // The handler is called in place of showing the dialog and returns at once, so the click does
    // not wait for a user. It notes the state of the windows at the moment the dialog would be
    // open.
    setModalShowHandler([&](QWidget& window) {
        shown.append(&window);
        lockedWhileShown = !board::form1().isEnabled() && !ctl().isEnabled();
    });
    // A different name first, so that a strip left as it was would fail the comparison of the
    // images.
    strip().SetChimei(QStringLiteral("旧停留所"));
    QTest::mouseClick(ctl().Command4, Qt::LeftButton);
    // Must be taken out before the test ends: the handler refers to local variables of this
    // function.
    setModalShowHandler(nullptr);

    EXPECT_EQ(shown, (QList<QWidget*>{&app.option()}));
    EXPECT_TRUE(lockedWhileShown);
    EXPECT_TRUE(board::form1().isEnabled());
    EXPECT_TRUE(ctl().isEnabled());

    // The strip shows the current stop now, as drawn for that name alone.
    ChimeiCtl_A reference;
    // A fresh control that was given only this name. Equal images show that nothing of the old
    // name is left on the strip.
    reference.SetChimei(QStringLiteral("市役所前"));
    EXPECT_EQ(strip().stripImage(), reference.stripImage());
}

TEST(ModalShow, ReturnsWhenTheWindowIsHiddenAndRestoresItsModality)
{
    QWidget window;
    // ShowModal() does not return while the window is open, so the closing has to be queued
    // beforehand. The timer fires once the event loop inside ShowModal() is running.
    QTimer::singleShot(0, &window, [&] {
        EXPECT_TRUE(window.isVisible());
        EXPECT_EQ(window.windowModality(), Qt::ApplicationModal);
        window.hide();
    });
    ShowModal(window);
    EXPECT_FALSE(window.isVisible());
    // The window had no modality before the call, and the application modality seen inside the
    // timer must not stay on it.
    EXPECT_EQ(window.windowModality(), Qt::NonModal);
}

TEST(PictureBoxDrawing, KeepsItsDrawingWhenGrownAndClearsToItsBackColour)
{
    PictureBox box(0x00FFFFFF);
    box.resize(20, 10);
    box.Image().setPixel(5, 5, qRgb(255, 0, 0));
    box.resize(40, 30);
    // At least the new size, since the image may be larger than the box.
    EXPECT_GE(box.Image().width(), 40);
    EXPECT_GE(box.Image().height(), 30);
    EXPECT_EQ(box.Image().pixel(5, 5), qRgb(255, 0, 0));
    // This point lies outside the first 20 by 10 pixels, so it shows that the added area is filled
    // with the back colour, while the red point above shows that the old drawing was kept.
    EXPECT_EQ(box.Image().pixel(35, 25), qRgb(255, 255, 255));
    box.Cls();
    EXPECT_EQ(box.Image().pixel(5, 5), qRgb(255, 255, 255));
}

}  // namespace
