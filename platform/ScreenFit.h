#pragma once
// Keeping a window's whole outer frame (title bar and borders included)
// inside its screen's available area: where a frame goes, as arithmetic on
// rectangles, and the helpers that apply it to a window.
#include <QPoint>
#include <QRect>
#include <QSize>

class QWidget;

namespace screenfit {

// The top-left that puts a frame of size outer at the bottom-right corner
// of available. A frame larger than the area keeps its top-left corner (and
// so its title bar) inside.
QPoint bottomRight(const QRect& available, const QSize& outer);

// The left edge for a frame of width outerWidth that starts at left: moved
// left only as far as its right edge needs to stay inside available, and
// never past available's left edge; never moved right.
int leftInside(const QRect& available, int left, int outerWidth);

// Where a board of size board goes on a screen whose available area holds a
// window of frame panelFrame: an invalid rectangle when the board fits at
// its own size above that window or to its left (it then stands where it
// is put); otherwise the largest rectangle of the board's proportions that
// fits there, at the area's top-left. A window outside the area leaves the
// whole area to the board; one that leaves no room keeps the board as it is.
QRect boardBeside(const QRect& available, const QRect& panelFrame, const QSize& board);

// The same for the board window beside window, on the board's screen.
QRect boardBeside(const QWidget& board, const QWidget& window);

// Waits, letting window events other than input run, until the window
// system has told the shown window's frame (its decoration arrives after
// the window is mapped), or briefly when the window manager gives none.
// Returns at once when no window manager runs, and on platforms without
// frames (offscreen).
void waitForFrame(QWidget& window);

// Moves the shown window so that its whole frame sits at the bottom-right
// corner of its screen's available area (clear of task bars).
void placeAtBottomRight(QWidget& window);

// Keeps a window that changes its width on the screen: a window wholly on
// the screen that would run off the right edge when widened moves left as
// far as needed, and moves back when it narrows again, unless it was moved
// in between. A window placed partly or wholly off the screen (by the user
// or the stored settings) stays where it was put.
class WidthOnScreen {
public:
    // Gives the window the fixed inner width.
    void setFixedWidth(QWidget& window, int width);

private:
    bool shifted_ = false;
    QPoint shiftedFrom_;  // where the window stood before it moved left
    QPoint shiftedTo_;    // where the move left put it
};

}  // namespace screenfit
