#pragma once
// A horizontal scroll bar whose value runs from leftEnd at the left to
// rightEnd at the right, where leftEnd may be the larger: value() is always
// the value the bar stands for. It starts at its right end.
//
// When leftEnd is the larger the bar is drawn inverted; its arrows and page
// areas are then swapped so that each still moves the slider towards
// itself, as the arrow keys and dragging already do, and Home and End go to
// the left and the right end.
#include <QScrollBar>
#include <memory>

class QProxyStyle;

class BackwardScrollBar : public QScrollBar {
    Q_OBJECT
public:
    BackwardScrollBar(int leftEnd, int rightEnd, QWidget* parent = nullptr);
    ~BackwardScrollBar() override;

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    std::unique_ptr<QProxyStyle> style_;
};
