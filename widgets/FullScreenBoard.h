#pragma once
// The board filling a screen: a window that paints the display window's
// picture, cells, labels and strip with a painter scaled to the screen,
// keeping the board's proportions (bars at the sides or top and bottom).
// The cells and labels are painted from their shapes and the strip's dots
// as square blocks, so the board stays sharp at any size. It repaints only
// when a part of the board does; the mouse cursor hides after a while still.
#include <QTimer>
#include <QWidget>

class DisplayWindow;

class FullScreenBoard : public QWidget {
    Q_OBJECT
public:
    static constexpr int kCursorHideMs = 3000;

    // A window of its own, deleted with the board.
    explicit FullScreenBoard(DisplayWindow& board);

    // Where the board stands and how much it is scaled in a window of size.
    struct Placement {
        qreal scale;
        QPointF topLeft;
    };
    static Placement placementIn(const QSize& window, const QSize& board);

    // Fills the screen of index (the primary one for an index out of range).
    void showOn(int screenIndex);

signals:
    void leaveRequested();  // Esc
    void menuRequested(const QPoint& globalPos);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void paintEvent(QPaintEvent*) override;
    void keyPressEvent(QKeyEvent*) override;
    void mouseMoveEvent(QMouseEvent*) override;
    void contextMenuEvent(QContextMenuEvent*) override;

private:
    void watchParts();
    void paintBoard(QPainter& painter) const;
    void showCursor();

    DisplayWindow& board_;
    QTimer cursorHide_;
};
