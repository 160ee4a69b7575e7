/*
 * Mirrors the board by listening to its parts: the event filter catches a paint event on a part,
 * maps its area into this window and queues an update, and paintEvent then draws the board afresh
 * through a scaled painter. placementIn gives the mapping for updates, drawing and mouse points
 * alike, so the three agree. fillsScreen_ tells the two ways of standing apart for dragging,
 * cursor hiding and closing. It is set before the window is placed, because moveEvent reads it.
 */
#include "widgets/ScaledBoard.h"

#include "widgets/DisplayWindow.h"
#include "widgets/FareCell.h"
#include "widgets/StopNameStrip.h"
#include "widgets/StripFrame.h"

#include <QCloseEvent>
#include <QContextMenuEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QScreen>

#include <algorithm>

ScaledBoard::ScaledBoard(DisplayWindow& board) : QWidget(&board, Qt::Window | Qt::FramelessWindowHint), board_(board)
{
    setWindowTitle(QStringLiteral("全画面表示"));
    setAttribute(Qt::WA_OpaquePaintEvent);
    // Without tracking, moves with no button held would not arrive and a hidden cursor would not
    // come back.
    setMouseTracking(true);
    cursorHide_.setSingleShot(true);
    cursorHide_.setInterval(kCursorHideMs);
    connect(&cursorHide_, &QTimer::timeout, this, [this] { setCursor(Qt::BlankCursor); });
    // The parts are looked up just this once, so the board's children must exist by now to be
    // watched.
    watchParts();
}

ScaledBoard::Placement ScaledBoard::placementIn(const QSize& window, const QSize& board)
{
    // An empty board would divide by zero below.
    if (board.isEmpty())
        return {1.0, QPointF()};
    // The tighter side decides: an 800 x 600 board in a 1920 x 1080 window gets min(2.4, 1.8) =
    // 1.8, is shown at 1440 x 1080 and starts at (240, 0).
    const qreal scale = std::min(qreal(window.width()) / board.width(), qreal(window.height()) / board.height());
    const QSizeF shown = QSizeF(board) * scale;
    return {scale, QPointF((window.width() - shown.width()) / 2, (window.height() - shown.height()) / 2)};
}

// Every part that paints tells this window to repaint: a part repaints only
// when it changes, so a still board costs nothing.
void ScaledBoard::watchParts()
{
    board_.installEventFilter(this);
    for (QWidget* part : board_.findChildren<QWidget*>()) {
        // This window is itself a child of the board; watching it or its children would make its
        // own painting ask for the next repaint, without end.
        if (part != this && !isAncestorOf(part))
            part->installEventFilter(this);
    }
}

bool ScaledBoard::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::Paint && isVisible()) {
        // Only where the part lies, so that a scrolling strip repaints the
        // strip and not the whole screen.
        const auto* part = static_cast<QWidget*>(watched);
        const QRect inBoard = static_cast<QPaintEvent*>(event)->rect().translated(part->mapTo(&board_, QPoint(0, 0)));
        const Placement at = placementIn(size(), board_.size());
        const QRectF shown(at.topLeft + QPointF(inBoard.topLeft()) * at.scale, QSizeF(inBoard.size()) * at.scale);
        // Rounds outward and adds a pixel, since scaled edges fall between whole pixels.
        update(shown.toAlignedRect().adjusted(-1, -1, 1, 1));
    }
    return QWidget::eventFilter(watched, event);
}

void ScaledBoard::showOn(int screenIndex)
{
    const QList<QScreen*> screens = QGuiApplication::screens();
    QScreen* screen =
        screenIndex >= 0 && screenIndex < screens.size() ? screens[screenIndex] : QGuiApplication::primaryScreen();
    if (isFullScreen())
        showNormal();
    // Set before the geometry changes, so that moveEvent does not take the screen's corner for the
    // frame's.
    fillsScreen_ = true;
    if (screen) {
        setScreen(screen);
        setGeometry(screen->geometry());
    }
    showFullScreen();
    raise();
    activateWindow();
    showCursor();
}

void ScaledBoard::showIn(const QRect& frame)
{
    frame_ = frame;
    leaveFullScreen();
}

void ScaledBoard::leaveFullScreen()
{
    fillsScreen_ = false;
    cursorHide_.stop();
    unsetCursor();
    if (isFullScreen())
        showNormal();
    const QRect frame = frame_;  // the moves below report themselves
    setGeometry(frame);
    frame_ = frame;
    show();
}

void ScaledBoard::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), Qt::black);
    const Placement at = placementIn(size(), board_.size());
    // Translation comes first, so the offset counts in window pixels; everything after the scale
    // is in board coordinates, the clip included, which keeps parts out of the bars.
    painter.translate(at.topLeft);
    painter.scale(at.scale, at.scale);
    painter.setClipRect(board_.rect());
    paintBoard(painter);
}

void ScaledBoard::paintBoard(QPainter& painter) const
{
    painter.fillRect(board_.rect(), board_.palette().color(QPalette::Window));
    const QPixmap picture = board_.backgroundPicture();
    if (!picture.isNull()) {
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        painter.drawPixmap(QRect(QPoint(0, 0), picture.size()), picture);
        painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
    }
    // Leaves the painter saved and moved to the part's corner; each call needs a restore() after
    // the part is drawn.
    const auto at = [&](const QWidget* part) {
        painter.save();
        painter.translate(part->mapTo(&board_, QPoint(0, 0)));
    };
    for (const FareCell* cell : board_.findChildren<FareCell*>()) {
        if (!cell->isVisibleTo(&board_))
            continue;
        at(cell);
        cell->paintShapes(painter);
        painter.restore();
    }
    for (const QLabel* label : board_.ticketNumberLabels) {
        if (!label->isVisibleTo(&board_))
            continue;
        at(label);
        painter.setFont(label->font());
        painter.setPen(label->palette().color(QPalette::WindowText));
        painter.drawText(label->rect(), int(label->alignment()), label->text());
        painter.restore();
    }
    const auto* frame = static_cast<const StripFrame*>(board_.stopNameStrip->frame());
    if (frame->isVisibleTo(&board_)) {
        at(frame);
        // Narrows the clip set by paintEvent instead of replacing it.
        painter.setClipRect(frame->rect(), Qt::IntersectClip);
        frame->paintFrame(painter);
        painter.restore();
    }
}

void ScaledBoard::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Escape)
        emit leaveRequested();
    else
        QWidget::keyPressEvent(event);
}

void ScaledBoard::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton && !fillsScreen_)
        drag_.begin(event->globalPosition().toPoint());
}

void ScaledBoard::mouseMoveEvent(QMouseEvent* event)
{
    showCursor();
    if ((event->buttons() & Qt::LeftButton) && !fillsScreen_)
        drag_.follow(event->globalPosition().toPoint());
}

void ScaledBoard::mouseReleaseEvent(QMouseEvent* event)
{
    // Ends the drag whatever the mode, so one begun in the rectangle does not outlive a switch to
    // full screen.
    if (event->button() == Qt::LeftButton)
        drag_.end();
}

// The board's own cells take double clicks; here the click is passed to the
// cell drawn under it.
void ScaledBoard::mouseDoubleClickEvent(QMouseEvent* event)
{
    const QPoint at = boardPoint(event->position()).toPoint();
    // childAt gives the innermost widget, which may lie inside a cell, so the search climbs the
    // parents until it meets one.
    for (QWidget* part = board_.childAt(at); part; part = part->parentWidget()) {
        if (auto* cell = qobject_cast<FareCell*>(part)) {
            board_.editDigitSettings(*cell);
            return;
        }
    }
}

// An invalid frame_ is left alone, so hasFrame() stays false until showIn has given a rectangle.
void ScaledBoard::moveEvent(QMoveEvent* event)
{
    // The user's drag moves the rectangle it goes back to.
    if (!fillsScreen_ && frame_.isValid())
        frame_.moveTopLeft(pos());
    QWidget::moveEvent(event);
}

QPointF ScaledBoard::boardPoint(const QPointF& windowPoint) const
{
    const Placement at = placementIn(size(), board_.size());
    // Undoes the painter's mapping: with scale 1.8 and offset (240, 0), window point (420, 90) is
    // board point (100, 50).
    return (windowPoint - at.topLeft) / at.scale;
}

// Closing the full screen leaves it; closing the board standing in its
// frame closes the board as its own window would.
void ScaledBoard::closeEvent(QCloseEvent* event)
{
    // The window does not close by itself; the signal's receiver or the board's own close decides
    // what happens.
    event->ignore();
    if (fillsScreen_)
        emit leaveRequested();
    else
        board_.close();
}

void ScaledBoard::contextMenuEvent(QContextMenuEvent* event)
{
    showCursor();
    emit menuRequested(event->globalPos());
}

void ScaledBoard::showCursor()
{
    unsetCursor();
    // Starting a running timer begins its interval again, so the cursor hides only after
    // kCursorHideMs without a move.
    if (fillsScreen_)
        cursorHide_.start();
}
