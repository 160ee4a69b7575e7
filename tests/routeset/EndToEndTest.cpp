// The board driven as the operator drives it: keys on the keypad,
// "リセット", "データ送り", "データ戻し" and "表示消去", with the board read
// back from its cells and their pixels.
#include "RouteFixture.h"

#include "core/Lifecycle.h"
#include "panel/GraphicalButton.h"
#include "platform/Colors.h"
#include "platform/Grab.h"
#include "platform/Process.h"

#include <QTest>

namespace {

// The places of "系統" and "区間" in ControlPanel::keypadKeys(), after the digits.
constexpr int RouteKey = 10;
// The digit keys stand at the places of their own values, so a list such as {RouteKey, 1, 2} reads
// as the keys the operator presses.
constexpr int SectionKey = 11;

class EndToEnd : public RouteFixture {
protected:
    void SetUp() override
    {
        // Set before loadBoard, so that a request to end the process, even while loading, does not
        // end the test program. TearDown takes it back because the setting outlives the fixture
        // object.
        platform::setProcessEnder([] {});
        loadBoard();
        displayWindow().show();
    }
    void TearDown() override { platform::setProcessEnder(nullptr); }

    // Sends a real mouse click, which a disabled button ignores, so these tests also depend on the
    // buttons being enabled at the right time.
    void click(QWidget* button) { QTest::mouseClick(button, Qt::LeftButton); }
    void press(int key) { click(controlPanel().keypadKeys()[key]); }
    void type(std::initializer_list<int> keys)
    {
        for (int key : keys)
            press(key);
    }

    // How many pixels of a cell's picture are in its lit colour.
    int litPixels(int k)
    {
        const QImage image = grabWidget(fareCell(k));
        const QRgb lit = toQColor(fareCell(k)->litColor()).rgb();
        int count = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                count += image.pixel(x, y) == lit;
        return count;
    }
};

TEST_F(EndToEnd, KeypadRouteSetStepAndClear)
{
    writeRoute(12, plainStops(4));
    changeOptions([&](Options& o) { o.stepSound = sound.file(QStringLiteral("step.wav")); });

    // The route key directs the digits after it to the route field, and the section key directs
    // them to the section field.
    type({RouteKey, 1, 2, SectionKey, 2});
    EXPECT_EQ(controlPanel().routeField->text(), QStringLiteral("12"));
    EXPECT_EQ(controlPanel().sectionField->text(), QStringLiteral("2"));
    click(controlPanel().keypadRouteSetButton);

    EXPECT_TRUE(boxes.calls.isEmpty());
    EXPECT_TRUE(time.sleeps.contains(routeset::kLampTestMs));
    EXPECT_EQ(cell(2), QStringLiteral("202"));
    // Cell 1 lies below section 2, so it stays blank and, as checked below, has no lit pixel.
    EXPECT_EQ(cell(1), QString());
    EXPECT_GT(litPixels(2), 0);
    EXPECT_EQ(litPixels(1), 0);

    click(controlPanel().stepForwardButton);  // データ送り
    EXPECT_EQ(cell(2), QStringLiteral("302"));
    // 742 is the program base name set by the fixture. S2 marks the step sound; the route set
    // sound uses S1.
    EXPECT_EQ(sound.plays(), QStringList{QStringLiteral("play 742S2 from 0")});
    EXPECT_EQ(displayWindow().stopNameStrip->stripImage(), stripOf(QStringLiteral("停留所3")));

    click(controlPanel().stepBackButton);  // データ戻し
    EXPECT_EQ(cell(2), QStringLiteral("202"));

    click(controlPanel().displayClearSwitch);  // 表示消去
    EXPECT_EQ(cell(2), QString());
    EXPECT_EQ(litPixels(2), 0);
    EXPECT_FALSE(controlPanel().stepForwardButton->isEnabled());
    EXPECT_FALSE(controlPanel().digitKeys[1]->isEnabled());

    // The same switch clears and restores. The board returns to stop 2, where the step back had
    // left it.
    click(controlPanel().displayClearSwitch);  // restored
    EXPECT_EQ(cell(2), QStringLiteral("202"));
    EXPECT_TRUE(controlPanel().stepForwardButton->isEnabled());
}

TEST_F(EndToEnd, LongNameScrollsUntilTheNextStepStopsIt)
{
    std::vector<TestStop> stops = plainStops(3);
    stops[0].name = QStringLiteral("中央バスターミナル");
    writeRoute(3, stops);

    // While the first name scrolls, the operator presses データ送り.
    bool pressed = false;
    // Runs inside the waits of the scroll, so the step is nested in the route set that is still
    // showing stop 1. pressed is set before the click because the step may wait too and would
    // otherwise press again.
    time.onWait = [&](int) {
        if (!pressed && displayWindow().stopNameStrip->isScrolling()) {
            pressed = true;
            click(controlPanel().stepForwardButton);
        }
    };
    type({RouteKey, 3, SectionKey, 1});
    click(controlPanel().keypadRouteSetButton);

    EXPECT_TRUE(pressed);
    EXPECT_FALSE(displayWindow().stopNameStrip->isScrolling());
    // The outer route set finishes after the nested step and must not put the first stop back.
    EXPECT_EQ(app.boardPosition().currentIndex, 1);
    EXPECT_EQ(displayWindow().stopNameStrip->stripImage(), stripOf(QStringLiteral("停留所2")));
}

}  // namespace
