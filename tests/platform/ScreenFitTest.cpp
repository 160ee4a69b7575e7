/*
 * Checks the geometry that keeps a window and a board on the screen, first as plain arithmetic and
 * then on a real window. The first three tests run tables of rectangles through free functions and
 * open no window. The fixture tests after them show a 359 × 194 window and change its width
 * through one keeper object, which carries what it remembers from one width change to the next.
 * They need a platform that can show windows and an available area with room for a width of 600.
 */
#include "platform/ScreenFit.h"

#include <QGuiApplication>
#include <QScreen>
#include <QTest>
#include <QWidget>
#include <gtest/gtest.h>

using screenfit::bottomRight;
using screenfit::leftInside;

TEST(ScreenFit, BottomRightPutsTheWholeFrameInTheCorner)
{
    struct Case {
        QRect available;
        QSize outer;
        QPoint expected;
    };
    // The corner is area origin + area size − frame size: in the third row 48 + 1232 − 359 = 921
    // and 24 + 776 − 194 = 606. In the last row both results are negative (−59 and −44), so the
    // area's own top left is used.
    const Case cases[] = {
        {{0, 0, 1280, 800}, {359, 194}, {921, 606}},
        {{0, 0, 1280, 770}, {359, 194}, {921, 576}},       // a task bar at the bottom
        {{48, 24, 1232, 776}, {359, 194}, {921, 606}},     // task bars at the left and top
        {{1280, 0, 1920, 1080}, {600, 194}, {2600, 886}},  // the second of two screens
        {{0, 0, 300, 150}, {359, 194}, {0, 0}},            // larger than the area: title bar kept
    };
    for (const Case& c : cases)
        EXPECT_EQ(bottomRight(c.available, c.outer), c.expected) << c.outer.width() << " in " << c.available.width();
}

TEST(ScreenFit, LeftInsideMovesLeftOnlyAsFarAsNeeded)
{
    const QRect screen(0, 0, 1280, 800);
    struct Case {
        QRect available;
        int left, width, expected;
    };
    // The largest left edge that fits is area left + area width − width, here 1280 − 600 = 680; a
    // smaller left edge is kept. For a width of 1500 that limit would be −220 and is raised to 0.
    const Case cases[] = {
        {screen, 921, 600, 680},  // widened at the right edge
        {screen, 921, 359, 921},  // fits: stays
        {screen, 100, 600, 100},
        {screen, 1000, 1500, 0},  // wider than the screen: the left end stays on it
        {screen, -50, 359, -50},  // off at the left: nothing to do with the right edge
        {{1280, 0, 1920, 1080}, 2900, 600, 2600},
    };
    for (const Case& c : cases)
        EXPECT_EQ(leftInside(c.available, c.left, c.width), c.expected) << c.left << " + " << c.width;
}

TEST(ScreenFit, TheBoardIsScaledIntoTheRoomThePanelLeavesOnlyWhenItMustBe)
{
    const QSize board(818, 289);
    const QSize panel(359, 194);
    const auto atBottomRight = [&](const QRect& available) { return QRect(bottomRight(available, panel), panel); };
    struct Case {
        const char* what;
        QRect available;
        QRect panelFrame;
        QRect expected;  // invalid: the board keeps its own size and place
    };
    const QRect small(0, 0, 512, 384);  // 1024 x 768 at twice the scale
    const QRect tall(0, 0, 600, 1000);
    // An exact fit needs no scaling: 483 − 194 = 289 rows above the panel, or 1177 − 359 = 818
    // columns beside it. At 512 × 384 neither side has room, so the board gets the full width and
    // 289 × 512 / 818 ≈ 181 of the 190 free rows.
    const Case cases[] = {
        {"1024 x 768", {0, 0, 1024, 768}, atBottomRight({0, 0, 1024, 768}), {}},
        {"exactly room above", {0, 0, 818, 483}, atBottomRight({0, 0, 818, 483}), {}},
        {"room at the left", {0, 0, 1177, 289}, atBottomRight({0, 0, 1177, 289}), {}},
        {"1024 x 768 at 2x", small, atBottomRight(small), {0, 0, 512, 181}},
        {"a task bar at the left", {48, 0, 464, 384}, atBottomRight({48, 0, 464, 384}), {48, 0, 464, 164}},
        {"tall and narrow", tall, atBottomRight(tall), {0, 0, 600, 212}},
        {"the panel on another screen", {0, 0, 700, 500}, {900, 0, 359, 194}, {0, 0, 700, 247}},
        {"no room left", {0, 0, 300, 150}, atBottomRight({0, 0, 300, 150}), {}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(screenfit::boardBeside(c.available, c.panelFrame, board), c.expected) << c.what;
}

namespace {

class ScreenFitWindow : public ::testing::Test {
protected:
    void SetUp() override
    {
        window.setFixedSize(359, 194);
        window.show();
        // The frame is measured after the window is exposed. A failure here also keeps the test
        // body from running.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
        available = window.screen()->availableGeometry();
    }

    void setWidth(int width) { keeper.setFixedWidth(window, width); }

    QWidget window;
    screenfit::WidthOnScreen keeper;
    QRect available;
};

}  // namespace

TEST_F(ScreenFitWindow, PlacedAtTheBottomRightOfTheAvailableArea)
{
    screenfit::placeAtBottomRight(window);
    // frameGeometry includes the title bar and borders, which geometry would leave out.
    EXPECT_EQ(window.frameGeometry().bottomRight(), available.bottomRight());
}

TEST_F(ScreenFitWindow, WideningAtTheRightEdgeStaysOnScreenAndNarrowingGoesBack)
{
    screenfit::placeAtBottomRight(window);
    const QPoint start = window.pos();
    setWidth(600);
    EXPECT_EQ(window.frameGeometry().right(), available.right());
    EXPECT_EQ(window.pos().y(), start.y());
    setWidth(359);
    EXPECT_EQ(window.pos(), start);
}

TEST_F(ScreenFitWindow, AWindowMovedWhileWideStaysWhereItWasPut)
{
    screenfit::placeAtBottomRight(window);
    setWidth(600);
    window.move(10, 20);
    setWidth(359);
    // The move while wide outdates the remembered corner, so narrowing must not return there.
    EXPECT_EQ(window.pos(), QPoint(10, 20));
    setWidth(600);
    EXPECT_EQ(window.pos(), QPoint(10, 20)) << "room enough: no move";
}

TEST_F(ScreenFitWindow, AWindowPlacedOffTheScreenStaysWhereItWasPut)
{
    // The first place already crosses the right edge at width 359, the second lies far outside;
    // widening must not pull either back.
    for (const QPoint place : {QPoint(available.right() - 100, 20), QPoint(1 << 24, -(1 << 24))}) {
        window.move(place);
        setWidth(600);
        EXPECT_EQ(window.pos(), place);
        setWidth(359);
        EXPECT_EQ(window.pos(), place);
    }
}
