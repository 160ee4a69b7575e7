// The control panel from the keyboard: keys click their buttons, on a
// route of 30 stops, and leave the keys of a focused list or scroll bar
// alone but for the panel's own keys.
#include "tests/routeset/RouteFixture.h"

#include "panel/GraphicalButton.h"

#include <QComboBox>
#include <QListWidget>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>
#include <set>

namespace {

// Puts up the panel on route 12 and types at it the way a user would: keys go to the widget that
// has the focus, and the results are read back from the panel's fields and the position.
class PanelKeys : public RouteFixture {
protected:
    void SetUp() override
    {
        writeRoute(12, plainStops(30));
        // Tests below count sound.plays() to tell how many keypad buttons were clicked.
        changeOptions([&](Options& o) { o.resetSound = sound.file(QStringLiteral("click.wav")); });
        controlPanel().load();
        controlPanel().show();
        controlPanel().activateWindow();
        // Without an active window QApplication::focusWidget() is null and setFocus() gives no
        // real focus. A failure here is fatal, so gtest does not run the test body.
        ASSERT_TRUE(QTest::qWaitForWindowActive(&controlPanel()));
    }
    void TearDown() override
    {
        // A message box that came up during a test fails that test here, even when its own
        // expectations held.
        EXPECT_TRUE(boxes.calls.isEmpty());
        files::setProgramBaseName(QString());
    }

    QString route() { return controlPanel().routeField->text(); }
    QString section() { return controlPanel().sectionField->text(); }

    // Keys as typed, to whatever has the focus.
    QWidget* focused() { return QApplication::focusWidget() ? QApplication::focusWidget() : &controlPanel(); }
    // The focus is looked up once for the whole string, so the keys of one call go to the same
    // widget even if one of them moves the focus. key() looks it up afresh on each call.
    void type(const QString& keys) { QTest::keyClicks(focused(), keys); }
    void key(Qt::Key k, Qt::KeyboardModifiers modifiers = Qt::NoModifier) { QTest::keyClick(focused(), k, modifiers); }
};

}  // namespace

TEST_F(PanelKeys, TypedRouteIsSetAndSteppedAsByClicks)
{
    // The / sends the digits after it to the route field and the * to the section field, which
    // gives 12 and 3. Five characters make five clicks.
    type(QStringLiteral("/12*3"));
    EXPECT_EQ(route(), QStringLiteral("12"));
    EXPECT_EQ(section(), QStringLiteral("3"));
    EXPECT_EQ(sound.plays().size(), 5) << "each key clicks like its button";

    key(Qt::Key_Right);
    EXPECT_EQ(position().recordCount, 0) << "stepping is disabled before a route set";

    // Sections count from 1 and currentIndex from 0, so section 3 is index 2. The steps below then
    // go 2, 3, 4 and back to 3.
    key(Qt::Key_Return);
    ASSERT_EQ(position().recordCount, 30);
    EXPECT_EQ(position().currentIndex, 2);
    key(Qt::Key_Right);
    key(Qt::Key_Right);
    EXPECT_EQ(position().currentIndex, 4);
    key(Qt::Key_Left);
    EXPECT_EQ(position().currentIndex, 3);

    // The * starts the section over, so 1 replaces the 3 and Enter goes back to index 0.
    type(QStringLiteral("*1"));
    key(Qt::Key_Enter);  // the keypad's Enter
    EXPECT_EQ(position().currentIndex, 0);
}

TEST_F(PanelKeys, WithTheListsShowingDigitsLeaveTheKeypadAndEnterSetsTheLists)
{
    controlPanel().showEntry(ControlPanel::Entry::DigitLists);
    // With the lists showing, the same keys as in the test above must leave both keypad fields
    // empty.
    type(QStringLiteral("/12*3"));
    EXPECT_EQ(route(), QString());
    EXPECT_EQ(section(), QString());

    // One row for each digit list, where row n stands for digit n: 0 0 0 1 2 is route 00012, that
    // is 12.
    const int digits[] = {0, 0, 0, 1, 2};
    for (int i = 0; i < 5; ++i)
        controlPanel().routeDigitLists[i]->setCurrentRow(digits[i]);
    // Rows 0 0 5 make section 005, which is index 4 once the route is set.
    for (int i = 0; i < 3; ++i)
        controlPanel().sectionDigitLists[i]->setCurrentRow(i == 2 ? 5 : 0);
    // Enter is no list's key: a focused list passes it to the lists' リセット.
    controlPanel().sectionDigitLists[2]->setFocus();
    key(Qt::Key_Return);
    ASSERT_EQ(position().recordCount, 30);
    EXPECT_EQ(position().currentIndex, 4);
}

TEST_F(PanelKeys, FocusedListsAndScrollBarsKeepTheirOtherKeys)
{
    controlPanel().showEntry(ControlPanel::Entry::DigitLists);
    QListWidget* list = controlPanel().routeDigitLists[4];
    list->setFocus();
    ASSERT_TRUE(list->hasFocus());
    // A digit with a list focused belongs to the list, while Left, Right and Enter still belong to
    // the panel.
    type(QStringLiteral("7"));
    EXPECT_EQ(list->currentRow(), 7) << "a digit picks the list's row";
    key(Qt::Key_Up);
    EXPECT_EQ(list->currentRow(), 6);

    QScrollBar* speed = controlPanel().scrollSpeedBar;
    speed->setFocus();
    speed->setValue(1000);
    // setValue() clamps to the bar's range, so the start value is read back rather than taken to
    // be 1000. The check below asks for a change, not for its direction or size.
    const int before = speed->value();
    key(Qt::Key_Up);
    EXPECT_NE(speed->value(), before) << "a scroll bar keeps ↑ ↓";
}

// Every control that can take the focus and shows now. The scroll bars take
// it from no click or Tab, but a program may give it to them.
std::vector<QWidget*> focusableControls(ControlPanel& panel)
{
    std::vector<QWidget*> controls;
    // findChildren() searches the whole tree below the panel. Controls of the entry that is hidden
    // fail isVisible(), so the result depends on showEntry() and has to be collected again after a
    // switch.
    for (QWidget* control : panel.findChildren<QWidget*>()) {
        const bool focusable = control->focusPolicy() != Qt::NoFocus || qobject_cast<QScrollBar*>(control);
        if (focusable && control->isVisible() && control->isEnabled())
            controls.push_back(control);
    }
    return controls;
}

// Names a control in failure messages. A widget without a text property gives an invalid QVariant,
// which turns into an empty string in the brackets.
std::string describe(const QWidget* control)
{
    const QRect place = control->geometry();
    return QStringLiteral("%1 at %2,%3 (%4)")
        .arg(QString::fromLatin1(control->metaObject()->className()))
        .arg(place.x())
        .arg(place.y())
        .arg(control->property("text").toString())
        .toStdString();
}

TEST_F(PanelKeys, StepTapeAndEnterKeysWorkWhereverTheFocusIsInThePanel)
{
    // The keypad asks for route 12, section 1, and the lists below are set to the same (00012 and
    // 001). Enter therefore ends at index 0 whichever entry shows.
    type(QStringLiteral("/12*1"));
    key(Qt::Key_Return);
    ASSERT_EQ(position().recordCount, 30);
    const int digits[] = {0, 0, 0, 1, 2};
    for (int i = 0; i < 5; ++i)
        controlPanel().routeDigitLists[i]->setCurrentRow(digits[i]);
    for (int i = 0; i < 3; ++i)
        controlPanel().sectionDigitLists[i]->setCurrentRow(i == 2 ? 1 : 0);
    // The company list as a plug-in fills it: → must not pick the next one.
    QComboBox* companies = controlPanel().companyCombo;
    // Adding to an empty combo box selects its first entry, index 0. A Right key that reached the
    // combo would move it to 1, which the check in the loop catches.
    companies->addItems({QStringLiteral("東部交通"), QStringLiteral("西部交通")});
    controlPanel().previewSwitch->setChecked(true);

    QSignalSpy next(controlPanel().tapeForwardButton, &QAbstractButton::clicked);
    QSignalSpy back(controlPanel().tapeBackButton, &QAbstractButton::clicked);
    QSignalSpy stop(controlPanel().tapeStopButton, &QAbstractButton::clicked);
    std::set<QWidget*> checked;
    for (const ControlPanel::Entry entry : {ControlPanel::Entry::Keypad, ControlPanel::Entry::DigitLists}) {
        controlPanel().showEntry(entry);
        for (QWidget* control : focusableControls(controlPanel())) {
            SCOPED_TRACE(describe(control));
            // The focus is set again before each key, since the key before may have moved it. A
            // failed ASSERT leaves just this lambda: the key is not sent, and the caller goes on.
            const auto pressIn = [&](Qt::Key k) {
                control->setFocus();
                ASSERT_TRUE(control->hasFocus());
                QTest::keyClick(control, k);
            };
            // Done again for each control, as the keys pressed for the one before may have changed
            // the tape's state.
            controlPanel().setTapeEnabled(true);
            for (QWidget* button : std::initializer_list<QWidget*>{
                     controlPanel().tapeForwardButton, controlPanel().tapeBackButton, controlPanel().tapeStopButton})
                button->setEnabled(true);
            // The spies run on over the whole test, so the clicks are counted from here: three
            // keys, three more clicks in total.
            const qsizetype tapeClicks = next.size() + back.size() + stop.size();
            pressIn(Qt::Key_PageDown);
            pressIn(Qt::Key_PageUp);
            pressIn(Qt::Key_Escape);
            EXPECT_EQ(next.size() + back.size() + stop.size(), tapeClicks + 3);

            // Each round starts at index 0: two steps reach 2, Left goes to 1, and Enter returns
            // to 0, where the next control's round begins.
            pressIn(Qt::Key_Right);
            pressIn(Qt::Key_Right);
            EXPECT_EQ(position().currentIndex, 2);
            pressIn(Qt::Key_Left);
            EXPECT_EQ(position().currentIndex, 1);
            pressIn(Qt::Key_Enter);
            EXPECT_EQ(position().currentIndex, 0) << "Enter sets the route of the entry that shows";
            EXPECT_EQ(companies->currentIndex(), 0);
            checked.insert(control);
        }
    }
    // Guards against a loop that passes because it met too few controls: these must have been
    // visible, enabled and tried in one entry or the other.
    for (QWidget* meant : std::initializer_list<QWidget*>{
             companies, controlPanel().routeDigitLists[0], controlPanel().sectionDigitLists[2],
             controlPanel().scrollSpeedBar, controlPanel().scrollIntervalBar, controlPanel().digitKeys[5],
             controlPanel().stepForwardButton, controlPanel().previewSwitch})
        EXPECT_TRUE(checked.count(meant)) << describe(meant);
}

TEST_F(PanelKeys, TapeKeysClickTheTapeButtonsWhileTheTapeIsUsable)
{
    // The tape's own handlers are the tape's business: the keys click.
    QSignalSpy next(controlPanel().tapeForwardButton, &QAbstractButton::clicked);
    QSignalSpy back(controlPanel().tapeBackButton, &QAbstractButton::clicked);
    QSignalSpy stop(controlPanel().tapeStopButton, &QAbstractButton::clicked);
    // A click() on a disabled button emits no clicked signal, so the spy stays empty.
    key(Qt::Key_PageDown);
    EXPECT_EQ(next.size(), 0) << "the tape is unusable until a route's broadcast data loads";

    controlPanel().setTapeEnabled(true);
    for (QWidget* button : std::initializer_list<QWidget*>{
             controlPanel().tapeForwardButton, controlPanel().tapeBackButton, controlPanel().tapeStopButton})
        button->setEnabled(true);
    key(Qt::Key_PageDown);
    key(Qt::Key_PageDown);
    key(Qt::Key_PageUp);
    key(Qt::Key_Escape);
    EXPECT_EQ(next.size(), 2);
    EXPECT_EQ(back.size(), 1);
    EXPECT_EQ(stop.size(), 1);
}

TEST_F(PanelKeys, KeysWithControlOrAltDoNothing)
{
    key(Qt::Key_Slash, Qt::ControlModifier);
    key(Qt::Key_1, Qt::AltModifier);
    key(Qt::Key_1, Qt::ControlModifier);
    EXPECT_EQ(route(), QString());
    EXPECT_EQ(section(), QString());
    // The / key types no digit, so empty fields alone would not rule out a click from Control with
    // /. The missing sound does.
    EXPECT_TRUE(sound.plays().isEmpty());
}

TEST_F(PanelKeys, ToolTipsNameTheKeys)
{
    struct Case {
        QAbstractButton* button;
        const char* hint;
    };
    // Both route set buttons name Enter, because the key goes to the one whose entry shows.
    const Case cases[] = {
        {controlPanel().digitKeys[7], "キー: 7"},
        {controlPanel().routeKey, "キー: /"},
        {controlPanel().sectionKey, "キー: *"},
        {controlPanel().listsRouteSetButton, "キー: Enter"},
        {controlPanel().keypadRouteSetButton, "キー: Enter"},
        {controlPanel().stepBackButton, "キー: ←"},
        {controlPanel().stepForwardButton, "キー: →"},
        {controlPanel().tapeForwardButton, "キー: PageDown"},
        {controlPanel().tapeBackButton, "キー: PageUp"},
        {controlPanel().tapeStopButton, "キー: Esc"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.button->toolTip(), QString::fromUtf8(c.hint)) << c.hint;
}
