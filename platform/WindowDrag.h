#pragma once
// Moving a window that has no title bar by dragging its surface, as if its
// caption had been pressed: the window system moves it with the pointer
// when it can; otherwise the window follows the pointer's moves until the
// button is released.
#include <QPoint>

class QWidget;

class WindowDrag {
public:
    explicit WindowDrag(QWidget* window) : window_(window) {}

    // A press at globalPos starts the drag.
    void begin(QPoint globalPos);
    // Pointer moves while the button is held (only needed without the
    // window system's own move).
    void follow(QPoint globalPos);
    void end() { following_ = false; }

private:
    QWidget* window_;
    bool following_ = false;
    QPoint offset_;  // from the window's top-left to the pointer at the press
};
