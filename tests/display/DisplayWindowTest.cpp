/*
 * Exercises the display window through the application object that owns the board: its built
 * layout, digit settings, clock, dragging, stored position and painted background. The fixture
 * starts the application, takes the window from it and replaces the digit dialog with a scripted
 * answer. Tests then call the window directly or send it mouse events, and read back cell state or
 * grabbed pixels. Pixel checks matter where a cell's stored value and what it has drawn can
 * differ. The last tests tie the stored panel picture to the layout functions and to the code that
 * draws it.
 */
#include "widgets/DisplayWindow.h"
#include "core/BoardApp.h"
#include "panel/ControlPanel.h"
#include "platform/Colors.h"
#include "platform/Grab.h"
#include "tests/support/FakeTime.h"
#include "tests/support/ScriptedDialogs.h"
#include "widgets/Backlight.h"
#include "widgets/FareCell.h"
#include "widgets/PanelPicture.h"
#include "widgets/StopNameStrip.h"
#include "widgets/WindowPosition.h"

#include <QApplication>
#include <QFile>
#include <QResource>
#include <QLabel>
#include <QMouseEvent>
#include <QTimer>
#include <QtTest/QTest>
#include <gtest/gtest.h>

#include <climits>

namespace {

// Member order matters: the application is built first, since the window reference is taken from
// the board it sets up, and it is destroyed last, after the scripted dialogs.
class DisplayWindowTest : public ::testing::Test {
protected:
    // The digit dialog leaves these settings and returns result; it notes
    // whether the control panel was enabled while it was open.
    void answerDigitDialog(int16_t zeroMode, int16_t shift, int16_t fillZero, int32_t result)
    {
        // Copies the settings by value, because the handler runs after this helper has returned,
        // and captures this to note the panel's state. It writes through the references whatever
        // the result, so a cancelled answer can carry changed values too.
        dialogs.onDigits = [=, this](int16_t, int16_t& z, int16_t& s, int16_t& f) {
            panelEnabledInDialog = board::controlPanel().isEnabled();
            z = zeroMode;
            s = shift;
            f = fillZero;
            return result;
        };
    }

    BoardApp app{makeControlPanel};
    DisplayWindow& displayWindow = board::displayWindow();
    ScriptedDialogs dialogs;
    // Starts as true so that a later false proves two things: the dialog ran, and the panel was
    // disabled at that time.
    bool panelEnabledInDialog = true;
};

// Keeps the type as short. A plain integer would make the variant hold an int, which is not the
// type the cells are compared with here.
QVariant shortValue(short v) { return QVariant::fromValue<short>(v); }

// Pixels of the lit colour in one digit position (0 = leftmost) of a cell.
int litPixels(FareCell* cell, int position)
{
    const QImage image = grabWidget(cell);
    // Digit positions share the width equally: a 52 pixel cell with 4 digits has 13 pixels for
    // each, so position 2 covers x from 26 to 38. Any remainder of the division is left out at the
    // right edge.
    const int width = image.width() / cell->digitCount();
    // Only exact matches with the lit colour count, so dim segments add nothing.
    const QRgb lit = toQColor(cell->litColor()).rgb();
    int count = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = position * width; x < (position + 1) * width; ++x)
            count += image.pixel(x, y) == lit;
    return count;
}

// held is the button state after the event, as Qt defines it: a press includes its own button, a
// release no longer does.
void sendMouse(QWidget* target, QEvent::Type type, Qt::MouseButton button, Qt::MouseButtons held, QPoint local)
{
    QMouseEvent event(type, QPointF(local), QPointF(target->mapToGlobal(local)), button, held, Qt::NoModifier);
    QApplication::sendEvent(target, &event);
}

// Press at from, move by delta, release; all sent to target in its own
// coordinates, as the window system delivers a drag.
void drag(QWidget* target, Qt::MouseButton button, QPoint from, QPoint delta)
{
    sendMouse(target, QEvent::MouseButtonPress, button, button, from);
    // Taken before the move is sent, because the window may shift while handling it and
    // mapToGlobal() would then give another point. The move itself carries no button, only the
    // held one.
    const QPoint globalFrom = target->mapToGlobal(from);
    QMouseEvent move(QEvent::MouseMove, QPointF(from + delta), QPointF(globalFrom + delta), Qt::NoButton, button,
                     Qt::NoModifier);
    QApplication::sendEvent(target, &move);
    sendMouse(target, QEvent::MouseButtonRelease, button, Qt::NoButton, from + delta);
}

}  // namespace

TEST_F(DisplayWindowTest, WindowAsBuilt)
{
    EXPECT_EQ(displayWindow.windowTitle(), QStringLiteral("Form2"));
    EXPECT_TRUE(displayWindow.windowFlags() & Qt::FramelessWindowHint);
    EXPECT_EQ(displayWindow.size(), QSize(818, 289));
    EXPECT_FALSE(displayWindow.clockTimer->isActive());
    EXPECT_EQ(displayWindow.clockTimer->interval(), 1000);
    EXPECT_EQ(displayWindow.stopNameStrip->geometry(), QRect(32, 47, 37, 196));

    for (FareCell* cell : displayWindow.fareCells)
        EXPECT_FALSE(cell->isHidden());
    for (FareCell* clock : displayWindow.clockCells) {
        // isHidden() reads the widget's own flag, so it tells the clock cells from the fare cells
        // even when the window is not on screen.
        EXPECT_TRUE(clock->isHidden());
        EXPECT_EQ(clock->digitCount(), 2);
    }
    EXPECT_EQ(displayWindow.clockCells[DisplayWindow::kHours]->geometry(), QRect(363, 2, 26, 20));
    EXPECT_EQ(displayWindow.clockCells[DisplayWindow::kMinutes]->geometry(), QRect(390, 2, 26, 20));

    // The picture stores lie below the visible area; the first holds the
    // built-in panel.
    for (QLabel* store : displayWindow.panelPictures)
        EXPECT_GE(store->y(), displayWindow.height());
    // The off picture has exactly the window's size, while both lit stores start empty.
    EXPECT_EQ(displayWindow.panelPictures[backlight::kOff]->pixmap().size(), QSize(818, 289));
    EXPECT_TRUE(displayWindow.panelPictures[backlight::kOn1]->pixmap().isNull());
    EXPECT_TRUE(displayWindow.panelPictures[backlight::kOn2]->pixmap().isNull());
}

TEST_F(DisplayWindowTest, CellsStandOnTheGrid)
{
    struct Case {
        int index;
        QPoint cell;
    };
    // Cells run twelve to a row, so 26 is row 2, column 2 and 53 is row 4, column 5, counted from
    // 0. The spacing is uneven: columns start at 121, 178, 235 and 291, rows at 45, 85, 126 and
    // 164. A single pitch would therefore miss some cells.
    const Case cases[] = {
        {0, {121, 45}},   {1, {178, 45}},   {11, {745, 45}},  {12, {121, 85}},  {26, {235, 126}},
        {27, {291, 126}}, {39, {291, 164}}, {53, {404, 205}}, {60, {121, 244}}, {71, {745, 244}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.index);
        EXPECT_EQ(displayWindow.fareCells[c.index]->geometry(), QRect(c.cell, QSize(52, 20)));
    }
}

TEST_F(DisplayWindowTest, LabelsStandAboveTheirCellsWithTheirStartingCaptions)
{
    struct Case {
        int index;
        QPoint label;
        const char* caption;
    };
    // Captions do not follow the index: 9 and 11 both start with 8, and 60 starts with 33. Label
    // columns can also be a pixel off their cells, as 179 against 178 for index 1. Vertically a
    // label ends one pixel above its cell: 28 + 16 = 44, and the cell starts at 45.
    const Case cases[] = {
        {0, {121, 28}, "１"},     {1, {179, 28}, "２"},     {8, {574, 28}, "７"},     {9, {631, 28}, "８"},
        {11, {745, 28}, "８"},    {13, {177, 68}, "１０"},  {17, {402, 68}, "１４"},  {23, {743, 68}, "１６"},
        {38, {234, 147}, "２７"}, {56, {574, 188}, "３９"}, {60, {121, 227}, "３３"}, {71, {745, 227}, "４０"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.index);
        QLabel* label = displayWindow.ticketNumberLabels[c.index];
        EXPECT_EQ(label->geometry(), QRect(c.label, QSize(52, 16)));
        EXPECT_EQ(label->text(), QString::fromUtf8(c.caption));
        EXPECT_FALSE(label->isHidden());
    }

    const QLabel* numbered = displayWindow.ticketNumberLabels[29];
    EXPECT_EQ(numbered->font().family(), QStringLiteral("Q_NumC1"));
    EXPECT_EQ(numbered->font().pointSizeF(), 12.0);
    EXPECT_TRUE(numbered->font().bold());
    EXPECT_EQ(numbered->palette().color(QPalette::WindowText), QColor(Qt::white));
    EXPECT_EQ(numbered->alignment(), Qt::AlignCenter);
    // The label paints no background of its own, so the panel picture shows around its digits.
    EXPECT_FALSE(numbered->autoFillBackground());
}

TEST_F(DisplayWindowTest, BuiltInShiftsAreStoredDataNotAssignments)
{
    for (int k = 0; k < kFareCells; ++k) {
        FareCell* cell = displayWindow.fareCells[k];
        // These are columns 7, 9 and 11 of the last two rows: 48 + 7 = 55 and 60 + 7 = 67. They
        // hold the text "1" with a shift of 1, which would light position 2 instead of the
        // rightmost position 3 if it were drawn.
        const bool shifted = k == 55 || k == 57 || k == 59 || k == 67 || k == 69 || k == 71;
        SCOPED_TRACE(k);
        EXPECT_EQ(cell->shift(), shifted ? 1 : 0);
        EXPECT_EQ(cell->value(), shifted ? QVariant(QStringLiteral("1")) : shortValue(0));
    }
    // Read as stored data, the "1" is not drawn until the board redraws the
    // cell; an assignment would have lit it.
    EXPECT_EQ(litPixels(displayWindow.fareCells[55], 2), 0);
}

TEST_F(DisplayWindowTest, ConfirmedDialogGivesEveryCellTheSettingsWithinItsOwnLimits)
{
    // Asks for the largest shift and fill that a four-digit cell takes, with result 1 for a
    // confirmed dialog.
    answerDigitDialog(1, 3, 4, 1);
    FareCell* narrow = displayWindow.fareCells[39];
    // With two digits this cell can take a shift of at most 1 and a fill of at most 2, so the same
    // answer must be cut down for it alone.
    narrow->setDigitCount(2);
    displayWindow.fareCells[4]->setValue(shortValue(120));
    displayWindow.fareCells[6]->setValue(QStringLiteral("AB"));
    ASSERT_GT(litPixels(displayWindow.fareCells[4], 3), 0);

    // The double click goes to a cell with nothing special about it; the settings must still reach
    // the others.
    QTest::mouseDClick(displayWindow.fareCells[19], Qt::LeftButton);

    EXPECT_EQ(dialogs.calls, 1);
    EXPECT_FALSE(panelEnabledInDialog);
    EXPECT_TRUE(board::controlPanel().isEnabled());
    for (FareCell* cell : displayWindow.fareCells) {
        SCOPED_TRACE(cell->objectName().toStdString());
        EXPECT_EQ(cell->zeroMode(), FareCell::ZeroMode::ShowZero);
        EXPECT_EQ(cell->shift(), cell == narrow ? 1 : 3);
        EXPECT_EQ(cell->fillZero(), cell == narrow ? 2 : 4);
    }
    // Values stay as they were assigned.
    EXPECT_EQ(displayWindow.fareCells[4]->value(), shortValue(120));
    // The text survives as text: new settings change how a value is drawn, not the value.
    EXPECT_EQ(displayWindow.fareCells[6]->value(), QVariant(QStringLiteral("AB")));
    // The clock is no fare cell.
    EXPECT_EQ(displayWindow.clockCells[DisplayWindow::kHours]->shift(), 0);
}

TEST_F(DisplayWindowTest, ConfirmedShiftRedrawsEachCellWithItsOwnValue)
{
    answerDigitDialog(0, 1, 0, 1);
    FareCell* cell = displayWindow.fareCells[29];
    cell->setValue(shortValue(120));
    // 120 fills positions 1 to 3 at first. Checking this beforehand makes the change below the
    // work of the shift.
    ASSERT_EQ(litPixels(cell, 0), 0);
    ASSERT_GT(litPixels(cell, 3), 0);

    // Cell 2 is edited but cell 29 is looked at, so this covers the redraw of a cell that was not
    // clicked.
    displayWindow.editDigitSettings(*displayWindow.fareCells[2]);

    // 120 now stands one position further left: the leftmost position is
    // lit and the rightmost only dim.
    EXPECT_GT(litPixels(cell, 0), 0);
    EXPECT_EQ(litPixels(cell, 3), 0);
}

TEST_F(DisplayWindowTest, CancelledDialogChangesOnlyTheClickedCell)
{
    // Result 2 is not the confirming 1, yet the handler has already written its values. The
    // clicked cell takes them, and they must not spread to the rest.
    answerDigitDialog(2, 2, 3, 2);

    displayWindow.editDigitSettings(*displayWindow.fareCells[7]);

    EXPECT_FALSE(panelEnabledInDialog);
    EXPECT_TRUE(board::controlPanel().isEnabled());
    EXPECT_EQ(displayWindow.fareCells[7]->zeroMode(), FareCell::ZeroMode::HideZeroShowMinusOneAsZero);
    EXPECT_EQ(displayWindow.fareCells[7]->shift(), 2);
    EXPECT_EQ(displayWindow.fareCells[7]->fillZero(), 3);
    // Takes both neighbours of the clicked cell, the first and last cells, and 55 for its built-in
    // shift, which must still be 1 afterwards.
    for (int k : {0, 6, 8, 55, 71}) {
        SCOPED_TRACE(k);
        EXPECT_EQ(displayWindow.fareCells[k]->zeroMode(), FareCell::ZeroMode::HideZero);
        EXPECT_EQ(displayWindow.fareCells[k]->fillZero(), 0);
    }
    EXPECT_EQ(displayWindow.fareCells[55]->shift(), 1);
}

TEST_F(DisplayWindowTest, CellNotUserSettableOpensNothing)
{
    // If the dialog did open, this confirmed answer would shift the cells by 2, so the zeros
    // checked below would fail as well as the call count.
    answerDigitDialog(0, 2, 0, 1);
    displayWindow.fareCells[14]->setUserSettable(false);

    QTest::mouseDClick(displayWindow.fareCells[14], Qt::LeftButton);

    EXPECT_EQ(dialogs.calls, 0);
    EXPECT_TRUE(board::controlPanel().isEnabled());
    EXPECT_EQ(displayWindow.fareCells[14]->shift(), 0);
    EXPECT_EQ(displayWindow.fareCells[0]->shift(), 0);
}

TEST_F(DisplayWindowTest, ClockTickShowsHoursAndMinutes)
{
    struct Case {
        QTime now;
        double hours, minutes;
        const char* hourText;
        const char* minuteText;
    };
    // The values are stored as doubles. The texts are trimmed on both sides before comparing, so
    // the padding in " 9" is not checked. 10:00:59 also shows that seconds do not round the minute
    // up.
    const Case cases[] = {
        {QTime(9, 5, 0), 9, 5, " 9", " 5"},
        // Minute 0 shows nothing under the default zero mode.
        {QTime(10, 0, 59), 10, 0, "10", ""},
        {QTime(23, 59, 1), 23, 59, "23", "59"},
    };
    FakeTime time;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.now.toString().toStdString());
        time.clock = c.now;
        // Called directly, so the timer, which starts out stopped, plays no part; the next test
        // covers that link.
        displayWindow.showTimeOfDay();
        EXPECT_EQ(displayWindow.clockCells[DisplayWindow::kHours]->value(), QVariant(c.hours));
        EXPECT_EQ(displayWindow.clockCells[DisplayWindow::kMinutes]->value(), QVariant(c.minutes));
        EXPECT_EQ(displayWindow.clockCells[DisplayWindow::kHours]->displayText().trimmed(),
                  QString::fromLatin1(c.hourText).trimmed());
        EXPECT_EQ(displayWindow.clockCells[DisplayWindow::kMinutes]->displayText().trimmed(),
                  QString::fromLatin1(c.minuteText).trimmed());
    }
}

TEST_F(DisplayWindowTest, TimerRunsTheClockTick)
{
    FakeTime time;
    time.clock = QTime(7, 30);
    // One millisecond in place of the usual 1000 keeps the wait short.
    displayWindow.clockTimer->setInterval(1);
    displayWindow.clockTimer->start();
    // qWaitFor() runs the event loop, without which the timer could not fire, and stops as soon as
    // the minutes arrive or its time limit passes.
    EXPECT_TRUE(
        QTest::qWaitFor([&] { return displayWindow.clockCells[DisplayWindow::kMinutes]->value() == QVariant(30.0); }));
}

TEST_F(DisplayWindowTest, LeftButtonDragsTheWindowOtherButtonsDoNot)
{
    displayWindow.show();
    displayWindow.move(100, 100);

    // The press lands at y = 10, above the labels that begin at y = 28. It is sent straight to the
    // window, so only the button can decide whether a drag starts.
    drag(&displayWindow, Qt::RightButton, QPoint(400, 10), QPoint(30, 20));
    EXPECT_EQ(displayWindow.pos(), QPoint(100, 100));
    drag(&displayWindow, Qt::MiddleButton, QPoint(400, 10), QPoint(30, 20));
    EXPECT_EQ(displayWindow.pos(), QPoint(100, 100));

    // The offscreen platform cannot move windows itself, so this runs the
    // window's own drag.
    drag(&displayWindow, Qt::LeftButton, QPoint(400, 10), QPoint(30, 20));
    // The drag adds its delta to the starting place: 100 + 30 and 100 + 20. The refused drags
    // before it must leave nothing behind that changes this.
    EXPECT_EQ(displayWindow.pos(), QPoint(130, 120));
}

TEST_F(DisplayWindowTest, PressOnAChildDoesNotDragTheWindow)
{
    displayWindow.show();
    displayWindow.move(100, 100);
    // One of each kind of child: a label, a cell and the strip.
    QWidget* children[] = {displayWindow.ticketNumberLabels[4], displayWindow.fareCells[4],
                           displayWindow.stopNameStrip};
    for (QWidget* child : children) {
        SCOPED_TRACE(child->objectName().toStdString());
        // Qt passes a mouse press that a child ignores on to its parent, so the window may see
        // this press too and must not begin a drag from it.
        sendMouse(child, QEvent::MouseButtonPress, Qt::LeftButton, Qt::LeftButton, QPoint(3, 3));
        // This move goes to the window itself with the left button held, which would shift the
        // window if the press on the child had started a drag.
        QMouseEvent move(QEvent::MouseMove, QPointF(50, 50), QPointF(displayWindow.mapToGlobal(QPoint(50, 50))),
                         Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(&displayWindow, &move);
        sendMouse(child, QEvent::MouseButtonRelease, Qt::LeftButton, Qt::NoButton, QPoint(3, 3));
        EXPECT_EQ(displayWindow.pos(), QPoint(100, 100));
    }
}

TEST_F(DisplayWindowTest, PositionRoundTripInTwips)
{
    displayWindow.move(40, 30);
    // A pixel is 15 twips: 40 * 15 = 600 and 30 * 15 = 450.
    EXPECT_EQ(displayWindow.storedPosition(), (WindowPosition{600, 450}));

    // Twips between two pixels come back as they were while the window
    // stays; once it moves, its pixels are stored.
    displayWindow.restorePosition({1500, 3007});
    // 3007 / 15 is 200.47, which becomes pixel 200. Converting back from pixels would give 3000,
    // so the window has to remember the twips it was given.
    EXPECT_EQ(displayWindow.pos(), QPoint(100, 200));
    EXPECT_EQ(displayWindow.storedPosition(), (WindowPosition{1500, 3007}));
    displayWindow.move(100, 201);
    // One pixel of movement ends that memory for the vertical value: 201 * 15 = 3015.
    EXPECT_EQ(displayWindow.storedPosition(), (WindowPosition{1500, 3015}));

    // A damaged record moves the window far away but converts safely, and
    // is stored back as it was.
    displayWindow.restorePosition({INT32_MAX, INT32_MIN});
    // The largest value is about 143 million pixels after division by 15. The test asks only for a
    // wide margin and the right sign, not for an exact place.
    EXPECT_GT(displayWindow.x(), 1000000);
    EXPECT_LT(displayWindow.y(), -1000000);
    EXPECT_EQ(displayWindow.storedPosition(), (WindowPosition{INT32_MAX, INT32_MIN}));
}

TEST_F(DisplayWindowTest, ReleasingTheWindowRegionKeepsTheShape)
{
    displayWindow.setMask(QRegion(0, 0, 818, 289, QRegion::Ellipse));
    // Called twice in a row, because a repeated release must be harmless and the mask must survive
    // both.
    displayWindow.releaseWindowRegion();
    displayWindow.releaseWindowRegion();
    EXPECT_EQ(displayWindow.mask(), QRegion(0, 0, 818, 289, QRegion::Ellipse));
}

TEST_F(DisplayWindowTest, PictureIsDrawnAtItsOwnSizeFromTheTopLeft)
{
    // Hide the children so that only the background shows.
    for (QObject* child : displayWindow.children())
        if (auto* w = qobject_cast<QWidget*>(child))
            w->hide();
    // Grabbed before any picture is set, this is the plain background that must remain wherever a
    // picture does not reach.
    const QColor face = grabWidget(&displayWindow).pixelColor(400, 150);

    QPixmap small(100, 50);
    small.fill(Qt::red);
    displayWindow.setBackgroundPicture(small);
    QImage shown = grabWidget(&displayWindow);
    // The picture covers x 0 to 99 and y 0 to 49. Its last pixel is red and the one to the right
    // of it is background, so it is neither stretched nor tiled.
    EXPECT_EQ(shown.pixelColor(99, 49), QColor(Qt::red));
    EXPECT_EQ(shown.pixelColor(100, 49), face);
    EXPECT_EQ(shown.pixelColor(400, 150), face);

    QImage large(900, 300, QImage::Format_RGB32);
    large.fill(Qt::blue);
    // Marks the pixel that falls in the window's bottom right corner when a 900 by 300 picture is
    // cut off. Scaling or centring it would put something else there.
    large.setPixelColor(817, 288, Qt::green);
    displayWindow.setBackgroundPicture(QPixmap::fromImage(large));
    shown = grabWidget(&displayWindow);
    EXPECT_EQ(displayWindow.backgroundPicture().size(), QSize(900, 300));
    EXPECT_EQ(shown.size(), QSize(818, 289));
    EXPECT_EQ(shown.pixelColor(817, 288), QColor(Qt::green));
    EXPECT_EQ(shown.pixelColor(0, 0), QColor(Qt::blue));
}

TEST_F(DisplayWindowTest, PanelPictureMatchesTheWindowLayout)
{
    // Both sides of the comparisons need one pixel format, as images in different formats do not
    // compare equal.
    const QImage panel = builtInPanelPicture().toImage().convertToFormat(QImage::Format_RGB32);
    ASSERT_EQ(panel.size(), QSize(818, 289));
    const QColor grey = toQColor(0x00808080);
    const QColor dim = toQColor(0x00969696);

    // Every cell window is the blank cell as the cell control draws it.
    FareCell* blank = displayWindow.fareCells[0];
    // Blanked first, so that the grab shows only unlit digits and can serve as the pattern for all
    // the cell windows in the picture.
    blank->blank();
    const QImage live = grabWidget(blank);
    for (int k = 0; k < kFareCells; ++k) {
        SCOPED_TRACE(k);
        // The picture is checked at the rectangles the window uses for its layout, so moving a
        // cell without redrawing the picture fails here.
        const QRect window = DisplayWindow::cellRect(k);
        EXPECT_EQ(panel.copy(window), live);
        // The label's place is dark.
        const QRect label = DisplayWindow::labelRect(k);
        EXPECT_LT(panel.pixelColor(label.center()).lightness(), 40);
    }
    // The centre, x = 26, is where digit position 2 begins, so it may be a dim segment or the grey
    // between segments; both are accepted.
    EXPECT_TRUE(live.pixelColor(live.width() / 2, live.height() / 2) == dim ||
                live.pixelColor(live.width() / 2, live.height() / 2) == grey);

    // The strip's window is grey, the caption column carries white strokes,
    // the frame is light and the board between the cells is dark.
    EXPECT_EQ(panel.pixelColor(DisplayWindow::stripRect().center()), grey);
    // The column searched lies between the strip, which ends at x = 68, and the first cells at x =
    // 121. Over 200 pure white pixels out of 44 * 238 is enough to show strokes without fixing
    // their shape.
    int white = 0;
    for (int y = 26; y < 264; ++y)
        for (int x = 72; x < 116; ++x)
            white += panel.pixelColor(x, y) == QColor(Qt::white);
    EXPECT_GT(white, 200);
    // Samples the left and top edges for the frame, then a point below the last cell row, which
    // ends at y = 263, for the dark board.
    EXPECT_GT(panel.pixelColor(3, 144).lightness(), 150);
    EXPECT_GT(panel.pixelColor(409, 2).lightness(), 150);
    EXPECT_LT(panel.pixelColor(409, 275).lightness(), 40);
}

// The program shows the stored picture; it must be what the drawing code
// draws now. After a change of the drawing, the resource of the drawn
// picture is written beside the test program (and the picture as a PNG, to
// look at): copy the resource over widgets/BuiltInPanel.rgb32.
TEST_F(DisplayWindowTest, StoredPanelPictureIsTheDrawnOne)
{
    const QImage stored = builtInPanelPicture().toImage().convertToFormat(QImage::Format_RGB32);
    const QImage drawn = drawBuiltInPanelPicture().convertToFormat(QImage::Format_RGB32);
    // The files are written before the failure is recorded, so the new resource is ready when the
    // message names it. An exact comparison means that a single changed pixel counts.
    if (stored != drawn) {
        const QString path = QStringLiteral(FB_BINARY_DIR "/BuiltInPanel.rgb32");
        QFile resource(path);
        if (resource.open(QIODevice::WriteOnly))
            resource.write(panelPictureResource(drawn));
        drawn.save(QStringLiteral(FB_BINARY_DIR "/BuiltInPanel.png"));
        ADD_FAILURE() << "the stored panel picture is not the drawn one; the drawn one's resource is "
                      << qPrintable(path);
    }
    // Shown from the program's own bytes: the resource is stored as it is,
    // and the picture's pixels are those bytes, not a copy.
    const QResource resource(QStringLiteral(":/widgets/BuiltInPanel.rgb32"));
    // A compressed resource would have to be unpacked into another buffer, so the address check
    // below can hold only with none. constBits() is used because bits() could detach the image and
    // copy its pixels.
    EXPECT_EQ(resource.compressionAlgorithm(), QResource::NoCompression);
    EXPECT_EQ(builtInPanelPicture().toImage().constBits(), resource.data());
}
