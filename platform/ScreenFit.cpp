/*
 * Works out where a window's outer frame should stand and applies it. The rectangle functions
 * touch no window; the widget functions read live geometry, pass it to them and, where a move is
 * needed, call move(). Corner placement first waits for the frame, since frameGeometry() leaves
 * out the title bar and borders until the window system reports them. WidthOnScreen carries state
 * from one width change to the next, so that its own shift can be undone.
 */
#include "platform/ScreenFit.h"

#include "platform/WindowManager.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <QWindow>
#include <algorithm>
#include <array>
#include <cmath>

namespace screenfit {

namespace {

// A window manager decorates a mapped window within a few milliseconds;
// without one the window is exposed with no frame at all.
constexpr int kGraceAfterExposedMs = 50;
constexpr int kLongestWaitMs = 500;

QRect availableArea(const QWidget& window)
{
    const QScreen* screen = window.screen() ? window.screen() : QGuiApplication::primaryScreen();
    return screen ? screen->availableGeometry() : QRect();
}

}  // namespace

QPoint bottomRight(const QRect& available, const QSize& outer)
{
    // Uses left + width because QRect::right() is one less. With 1920 available from 0, a 400 wide
    // frame goes to 1520; a 2000 wide one would get -80 and is held at 0.
    return {std::max(available.left(), available.left() + available.width() - outer.width()),
            std::max(available.top(), available.top() + available.height() - outer.height())};
}

int leftInside(const QRect& available, int left, int outerWidth)
{
    const int rightmost = available.left() + available.width() - outerWidth;
    return std::min(left, std::max(available.left(), rightmost));
}

QRect boardBeside(const QRect& available, const QRect& panelFrame, const QSize& board)
{
    if (available.isEmpty() || board.isEmpty())
        return {};
    // When the panel lies elsewhere, both candidates stay the whole area.
    std::array<QRect, 2> areas{available, available};
    if (available.intersects(panelFrame)) {
        areas[0].setBottom(panelFrame.top() - 1);  // above
        areas[1].setRight(panelFrame.left() - 1);  // to the left
    }
    const auto scaleIn = [&](const QRect& area) {
        return area.isEmpty() ? 0.0
                              : std::min(double(area.width()) / board.width(), double(area.height()) / board.height());
    };
    // With 1920x1080 available, a panel at (1520, 680) and a 1600x1200 board, above gives about
    // 0.57 and left 0.9, so the board becomes 1440x1080 on the left. A tie goes to above.
    const QRect& best = scaleIn(areas[0]) >= scaleIn(areas[1]) ? areas[0] : areas[1];
    const double scale = scaleIn(best);
    if (scale >= 1.0 || scale <= 0.0)
        return {};
    // Rounding must neither exceed the area nor bring a very thin side to 0.
    const auto scaled = [&](int length, int room) { return std::clamp(int(std::lround(length * scale)), 1, room); };
    const QSize shown(scaled(board.width(), best.width()), scaled(board.height(), best.height()));
    return {best.topLeft(), shown};
}

QRect boardBeside(const QWidget& board, const QWidget& window)
{
    return boardBeside(availableArea(board), window.frameGeometry(), board.frameGeometry().size());
}

void waitForFrame(QWidget& window)
{
    QWindow* handle = window.windowHandle();
    // Without a window manager no frame ever comes: waiting would only
    // hold up the start.
    if (!handle || !windowManagerDecoratesLater(*handle))
        return;
    QDeadlineTimer deadline(kLongestWaitMs);
    // A default QDeadlineTimer already counts as expired, so the loop tests exposed before it.
    QDeadlineTimer grace;  // started once the window is exposed
    bool exposed = false;
    while (handle->frameMargins().isNull() && !deadline.hasExpired() && !(exposed && grace.hasExpired())) {
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents | QEventLoop::WaitForMoreEvents, 10);
        if (!exposed && handle->isExposed()) {
            exposed = true;
            grace.setRemainingTime(kGraceAfterExposedMs);
        }
    }
}

void placeAtBottomRight(QWidget& window)
{
    waitForFrame(window);
    const QRect available = availableArea(window);
    if (available.isEmpty())
        return;
    // A top-level window's pos() is its frame's top-left.
    window.move(bottomRight(available, window.frameGeometry().size()));
}

void WidthOnScreen::setFixedWidth(QWidget& window, int width)
{
    // Taken before the resize, as the widened frame may already run off the screen.
    const QRect before = window.frameGeometry();
    window.setFixedWidth(width);
    const QRect available = availableArea(window);
    // A position other than the recorded one means the window was moved since, so the shift is
    // forgotten rather than undone.
    if (shifted_ && window.pos() == shiftedTo_) {
        window.move(shiftedFrom_);
        shifted_ = false;
        return;
    }
    shifted_ = false;
    if (!available.contains(before))
        return;
    const QPoint to(leftInside(available, before.left(), window.frameGeometry().width()), before.top());
    if (to == window.pos())
        return;
    shiftedFrom_ = window.pos();
    window.move(to);
    shiftedTo_ = window.pos();
    shifted_ = true;
}

}  // namespace screenfit
