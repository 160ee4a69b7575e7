#pragma once
// The board drawn at another size: a borderless window that paints the
// display window's picture, cells, labels and strip with a painter scaled
// to the window, keeping the board's proportions (bars at the sides or top
// and bottom). It fills a screen, or stands in a rectangle of its own on a
// screen too small for the board at its own size. The cells and labels are
// painted from their shapes and the strip's dots as square blocks, so the
// board stays sharp at any size. It repaints only when a part of the board
// does. On a full screen the mouse cursor hides after a while still; in a
// rectangle the window is dragged like the board, and a double click on a
// cell opens the cell's digit dialog.
#include "platform/WindowDrag.h"

#include <QRect>
#include <QTimer>
#include <QWidget>

class DisplayWindow;

class ScaledBoard : public QWidget {
    Q_OBJECT
public:
    static constexpr int kCursorHideMs = 3000;

    // A window of its own, deleted with the board.
    explicit ScaledBoard(DisplayWindow& board);

    // Where the board stands and how much it is scaled in a window of size.
    struct Placement {
        qreal scale;
        QPointF topLeft;
    };
    static Placement placementIn(const QSize& window, const QSize& board);

    // Fills the screen of index (the primary one for an index out of range).
    void showOn(int screenIndex);
    // Stands in frame (screen coordinates), the place it goes back to from
    // a full screen from then on.
    void showIn(const QRect& frame);
    // Whether it has a rectangle to stand in besides the full screen, and
    // back there.
    bool hasFrame() const { return frame_.isValid(); }
    void leaveFullScreen();

signals:
    void leaveRequested();  // Esc
    void menuRequested(const QPoint& globalPos);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void paintEvent(QPaintEvent*) override;
    void keyPressEvent(QKeyEvent*) override;
    void mousePressEvent(QMouseEvent*) override;
    void mouseMoveEvent(QMouseEvent*) override;
    void mouseReleaseEvent(QMouseEvent*) override;
    void mouseDoubleClickEvent(QMouseEvent*) override;
    void moveEvent(QMoveEvent*) override;
    void contextMenuEvent(QContextMenuEvent*) override;
    void closeEvent(QCloseEvent*) override;

private:
    void watchParts();
    void paintBoard(QPainter& painter) const;
    void showCursor();
    QPointF boardPoint(const QPointF& windowPoint) const;

    DisplayWindow& board_;
    QTimer cursorHide_;
    bool fillsScreen_ = false;
    QRect frame_;  // where it stands when not on a full screen
    WindowDrag drag_{this};
};
