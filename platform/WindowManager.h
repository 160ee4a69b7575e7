#pragma once
// Whether a window manager runs on the display, one that will put a frame
// (title bar, borders) round a window after it is mapped. Only X11 adds
// frames after the fact; elsewhere the answer is false. A manager is known
// by the selection every ICCCM manager owns or by the EWMH check window;
// one that has neither goes unnoticed.
class QWindow;

// Asked of the screen the (created) window is on.
bool windowManagerDecoratesLater(const QWindow& window);
