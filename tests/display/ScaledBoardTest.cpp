/*
 * Checks the enlarged view of the fare board against the board itself: its placement in a window,
 * the segments it lights, how sharply it draws them, and how it reacts to keys, mouse and menus.
 * The fixture holds the application object and a reference to the board window; tests set cells
 * there, open the view through that window and compare pixels. ScaledBoard::placementIn links the
 * two pictures, since a board point p lies at topLeft + p * scale in the view. The view must be
 * opened before scaledBoard() is used, as the tests dereference what it returns.
 */
#include "widgets/ScaledBoard.h"
#include "core/BoardApp.h"
#include "panel/ControlPanel.h"
#include "platform/Colors.h"
#include "platform/Grab.h"
#include "tests/support/ScriptedDialogs.h"
#include "widgets/DisplayWindow.h"
#include "widgets/FareCell.h"
#include "widgets/SevenSegment.h"
#include "widgets/StopNameStrip.h"

#include <QApplication>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QScreen>
#include <QtTest/QTest>
#include <gtest/gtest.h>

#include <cstdlib>

namespace {

constexpr QSize kScreen(1920, 1080);

class ScaledBoardTest : public ::testing::Test {
protected:
    // The full-screen board at the size of a 1920 x 1080 screen, and its
    // picture.
    QImage grabFullScreen()
    {
        // The view is opened in full screen, then turned back into a normal window so that
        // resize() can give it a fixed size. The picture then does not depend on the size of the
        // real screen.
        displayWindow.showFullScreenOn(0);
        ScaledBoard* view = displayWindow.scaledBoard();
        EXPECT_NE(view, nullptr);
        view->showNormal();
        view->resize(kScreen);
        return grabWidget(view);
    }

    // Members are built in the order they are declared, so the application exists before the
    // window is asked for. gtest makes a new fixture for each test, so each one starts with its
    // own BoardApp.
    BoardApp app{makeControlPanel};
    DisplayWindow& displayWindow = board::displayWindow();
};

// Where the segment of one digit position of a cell has its centre, in the
// board's pixels (the cells paint their glyphs one pixel above their top).
QPointF segmentCentre(const FareCell& cell, int position, sevenseg::Segment segment)
{
    const QSize box = FareCell::positionSize(cell.digitSize());
    // The glyph box is narrower than the position by the extra spacing, while positions still
    // follow each other at the full width. Mixing up the two widths would move the sample points
    // off the segments.
    const sevenseg::Face face(sevenseg::drawnStyle(cell.digitStyle()), cell.digitBold(),
                              QSizeF(box.width() - cell.charExtra(), box.height()));
    const QPointF origin = QPointF(cell.pos()) + QPointF(position * box.width(), -1);
    return face.segmentCentre(segment, origin);
}

int distance(QRgb a, QRgb b)
{
    // Sum of the three channel differences: 0 for equal colours, 765 for black against white.
    // Alpha is left out.
    return std::abs(qRed(a) - qRed(b)) + std::abs(qGreen(a) - qGreen(b)) + std::abs(qBlue(a) - qBlue(b));
}

// Whether the pixel at is nearer the cell's lit colour than its dim one.
bool isLit(const QImage& image, QPointF at, const FareCell& cell)
{
    // Comparing distances instead of exact colours tolerates smoothed pixels. A pixel equally far
    // from both colours counts as not lit.
    const QRgb pixel = image.pixel(at.toPoint());
    return distance(pixel, toQColor(cell.litColor()).rgb()) < distance(pixel, toQColor(cell.baseColor()).rgb());
}

}  // namespace

// The smaller of the two side ratios sets the scale, and the room left over is split evenly. For
// 1920 x 1080 the ratios are 1920 / 818 = 2.35 and 1080 / 289 = 3.74, so the width decides; the
// board becomes 678.3 high and starts at (1080 - 678.3) / 2 = 200.8.
TEST(FullScreenPlacement, FillsTheScreenKeepingTheProportions)
{
    struct Case {
        QSize window;
        qreal scale;
        QPointF topLeft;
    };
    const Case cases[] = {
        {{818, 289}, 1.0, {0, 0}},
        {{1636, 578}, 2.0, {0, 0}},
        {{1920, 1080}, 1920.0 / 818, {0, (1080 - 289 * 1920.0 / 818) / 2}},
        {{818, 1000}, 1.0, {0, 355.5}},
        {{2000, 289}, 1.0, {591, 0}},
        {{409, 289}, 0.5, {0, 72.25}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.window.width() << "x" << c.window.height());
        const ScaledBoard::Placement at = ScaledBoard::placementIn(c.window, QSize(818, 289));
        EXPECT_DOUBLE_EQ(at.scale, c.scale);
        // An absolute tolerance is used for the offsets because several are 0, where a comparison
        // by relative precision would reject a tiny rounding remainder.
        EXPECT_NEAR(at.topLeft.x(), c.topLeft.x(), 1e-9);
        EXPECT_NEAR(at.topLeft.y(), c.topLeft.y(), 1e-9);
    }
}

TEST_F(ScaledBoardTest, ScaledCellsLightTheSameSegmentsAsTheBoard)
{
    // Numbers and a text are dealt out to the cells in turn, so cell 7 gets values[2]. Cells 5 and
    // 6 are then overwritten to cover the two extremes, all segments lit and none.
    const QVariant values[] = {QVariant::fromValue<short>(1234), QStringLiteral("-5"), QVariant::fromValue<short>(7),
                               QVariant::fromValue<short>(0), QVariant::fromValue<short>(8080)};
    for (int k = 0; k < kFareCells; ++k)
        displayWindow.fareCells[k]->setValue(values[k % std::size(values)]);
    displayWindow.fareCells[5]->lightAllSegments();
    displayWindow.fareCells[6]->blank();

    const QImage board = grabWidget(&displayWindow);
    const QImage full = grabFullScreen();
    const ScaledBoard::Placement at = ScaledBoard::placementIn(kScreen, displayWindow.size());
    int litSeen = 0;
    for (const FareCell* cell : displayWindow.fareCells) {
        for (int position = 0; position < cell->digitCount(); ++position) {
            for (int s = 0; s < sevenseg::SegmentCount; ++s) {
                SCOPED_TRACE(testing::Message()
                             << cell->objectName().toStdString() << " position " << position << " segment " << s);
                const QPointF centre = segmentCentre(*cell, position, sevenseg::Segment(s));
                const bool lit = isLit(board, centre, *cell);
                // Both pictures are sampled at the same place on the board, so the check compares
                // lit against dim without needing equal pixels.
                EXPECT_EQ(isLit(full, at.topLeft + centre * at.scale, *cell), lit);
                litSeen += lit;
            }
        }
    }
    // Without this the comparison above would also pass on two pictures that show no digits at
    // all.
    EXPECT_GT(litSeen, 100);  // the board does show digits
    // The bars above and below the board are black.
    EXPECT_EQ(full.pixel(5, 5), qRgb(0, 0, 0));
    EXPECT_EQ(full.pixel(kScreen.width() - 5, kScreen.height() - 5), qRgb(0, 0, 0));
}

// Pixels of rect in image that are neither of the colours: the fringe
// along the edges of the segments.
int fringePixels(const QImage& image, const QRect& rect, std::initializer_list<QRgb> solid)
{
    int fringe = 0;
    // QRect::bottom() and right() are the last row and column inside the rectangle, hence the <=
    // in both loops.
    for (int y = rect.top(); y <= rect.bottom(); ++y) {
        for (int x = rect.left(); x <= rect.right(); ++x)
            fringe += std::find(solid.begin(), solid.end(), image.pixel(x, y)) == solid.end();
    }
    return fringe;
}

TEST_F(ScaledBoardTest, ScaledCellsAreDrawnAtTheScaleNotBlownUp)
{
    // A picture blown up by the scale blurs each edge over as many pixels;
    // drawn at the scale, an edge keeps a fringe of about one pixel.
    FareCell* cell = displayWindow.fareCells[0];
    // The list of solid colours below holds just the lit and the background colour, so a dim
    // segment would be counted as fringe. Lighting all segments keeps dim ones out of the count.
    cell->lightAllSegments();
    const QImage full = grabFullScreen();
    const ScaledBoard::Placement at = ScaledBoard::placementIn(kScreen, displayWindow.size());
    // The scaled cell rarely falls on whole pixels; toAlignedRect() rounds outwards to the
    // smallest whole-pixel rectangle that contains it.
    const QRect scaled =
        QRectF(at.topLeft + QPointF(cell->pos()) * at.scale, QSizeF(cell->size()) * at.scale).toAlignedRect();
    const QImage blownUp = grabWidget(cell).scaled(scaled.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    const QRgb lit = toQColor(cell->litColor()).rgb();
    const QRgb back = toQColor(cell->backColor()).rgb();
    // The outward rounding can take in pixels that belong partly to the surroundings, so a margin
    // of 3 pixels is left out on each side.
    const QRect inside = scaled.adjusted(3, 3, -3, -3);
    const int drawn = fringePixels(full, inside, {lit, back});
    // The blown-up picture holds the cell alone and starts at (0, 0), so the same area is moved
    // back by the cell's position in the full picture.
    const int blurred = fringePixels(blownUp, inside.translated(-scaled.topLeft()), {lit, back});
    EXPECT_LT(drawn * 2, blurred) << drawn << " against " << blurred;
}

TEST_F(ScaledBoardTest, RepaintsWhenACellChanges)
{
    FareCell* cell = displayWindow.fareCells[0];
    // The cell starts blank, so segment G of its first position is dim until the cell is lit with
    // the view already open.
    cell->blank();
    displayWindow.show();
    displayWindow.showFullScreenOn(0);
    ScaledBoard* view = displayWindow.scaledBoard();
    view->showNormal();
    view->resize(kScreen);
    QCoreApplication::processEvents();
    cell->lightAllSegments();
    const ScaledBoard::Placement at = ScaledBoard::placementIn(kScreen, displayWindow.size());
    const QPointF centre = at.topLeft + segmentCentre(*cell, 0, sevenseg::G) * at.scale;
    // The check is repeated while events are processed, which gives a queued repaint time to
    // arrive before the test fails.
    QTRY_VERIFY(isLit(grabWidget(view), centre, *cell));
}

TEST_F(ScaledBoardTest, EscAndTheMenuLeaveIt)
{
    displayWindow.showFullScreenOn(0);
    ASSERT_TRUE(displayWindow.showsFullScreen());
    QTest::keyClick(displayWindow.scaledBoard(), Qt::Key_Escape);
    EXPECT_FALSE(displayWindow.showsFullScreen());

    QMenu menu;
    displayWindow.fillContextMenu(menu);
    // Entries are found by their place in the menu: 0 is the full-screen switch, 1 holds the
    // submenu of screens.
    QAction* full = menu.actions().at(0);
    EXPECT_EQ(full->text(), QStringLiteral("全画面表示"));
    EXPECT_FALSE(full->isChecked());
    full->trigger();
    EXPECT_TRUE(displayWindow.showsFullScreen());

    QMenu again;
    displayWindow.fillContextMenu(again);
    EXPECT_TRUE(again.actions().at(0)->isChecked());
    QMenu* screens = again.actions().at(1)->menu();
    // QAction::menu() gives null for an entry without a submenu, so the test has to stop here
    // before using it.
    ASSERT_NE(screens, nullptr);
    EXPECT_EQ(again.actions().at(1)->text(), QStringLiteral("画面を選ぶ"));
    EXPECT_EQ(screens->actions().size(), QGuiApplication::screens().size());
    again.actions().at(0)->trigger();
    EXPECT_FALSE(displayWindow.showsFullScreen());
    // Picking a screen opens the view again after the switch has closed it. The submenu is reached
    // through the menu named again, which lives to the end of the test.
    screens->actions().at(0)->trigger();
    EXPECT_TRUE(displayWindow.showsFullScreen());
    EXPECT_EQ(displayWindow.scaledBoard()->screen(), QGuiApplication::screens().at(0));
}

TEST_F(ScaledBoardTest, InAFrameItIsDraggedAndADoubleClickOpensTheCellsDialog)
{
    ScriptedDialogs dialogs;
    // Stands in for the digit dialog: the third argument is the shift, passed by reference, and a
    // result of 1 is returned as the dialog's answer.
    dialogs.onDigits = [](int16_t, int16_t&, int16_t& shift, int16_t&) {
        shift = 2;
        return 1;
    };
    displayWindow.showScaledIn(QRect(10, 20, 409, 144));
    ScaledBoard* view = displayWindow.scaledBoard();
    ASSERT_NE(view, nullptr);
    // The placement is worked out from the size the view really has, so the click still hits the
    // cell if the view is not exactly as large as the frame asked for.
    const ScaledBoard::Placement at = ScaledBoard::placementIn(view->size(), displayWindow.size());
    FareCell* cell = displayWindow.fareCells[40];
    const QPoint onCell = (at.topLeft + QPointF(cell->geometry().center()) * at.scale).toPoint();

    QTest::mouseDClick(view, Qt::LeftButton, {}, onCell);
    EXPECT_EQ(dialogs.calls, 1);
    // The click went to cell 40 and cell 0 is looked at, which shows that the settings reach cells
    // that were not clicked.
    EXPECT_EQ(displayWindow.fareCells[0]->shift(), 2) << "every cell takes the dialog's settings";

    // The cursor stays in a frame; Esc leaves the frame as it is.
    QTest::mouseMove(view, onCell);
    QTest::qWait(50);
    QTest::keyClick(view, Qt::Key_Escape);
    EXPECT_TRUE(view->isVisible());
    EXPECT_NE(view->cursor().shape(), Qt::BlankCursor);
}

TEST_F(ScaledBoardTest, TheCursorHidesWhenTheMouseStaysStill)
{
    displayWindow.showFullScreenOn(0);
    ScaledBoard* view = displayWindow.scaledBoard();
    EXPECT_NE(view->cursor().shape(), Qt::BlankCursor);
    // One second beyond the hiding time is allowed for a slow timer. The mouse move below must
    // bring the cursor back at once, so that check does not wait.
    QTRY_COMPARE_WITH_TIMEOUT(view->cursor().shape(), Qt::BlankCursor, ScaledBoard::kCursorHideMs + 1000);
    QTest::mouseMove(view, QPoint(100, 100));
    EXPECT_NE(view->cursor().shape(), Qt::BlankCursor);
}
