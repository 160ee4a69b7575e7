/*
 * Paints a movable window onto a strip image it does not own: the pointer is read at every paint,
 * so the image must outlive the frame. The setters here store a value and queue a repaint, while
 * setStripTop only stores, so its caller must request one.
 */
#include "widgets/StripFrame.h"

#include <QPainter>

StripFrame::StripFrame(const QImage* strip, QWidget* parent) : QWidget(parent), strip_(strip)
{
    // Every pixel is painted here; nothing needs erasing first.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void StripFrame::setBackground(const QColor& c)
{
    background_ = c;
    update();
}

void StripFrame::setAppearance(Appearance appearance)
{
    appearance_ = appearance;
    update();
}

void StripFrame::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    paintFrame(p);
}

void StripFrame::paintFrame(QPainter& p) const
{
    const int b = borderWidth();
    const QRect inside = rect().adjusted(b, b, -b, -b);
    p.fillRect(inside, background_);
    const QRect stripRect(inside.left(), inside.top() + top_, strip_->width(), strip_->height());
    // Clipping keeps the strip off the border. With a two-pixel border and top_ at -32, stripRect
    // starts at y -30 and shown at 2, so drawing begins at image row 32.
    const QRect shown = stripRect & inside;
    if (!shown.isEmpty())
        p.drawImage(shown.topLeft(), *strip_, shown.translated(-stripRect.topLeft()));
    paintBorder(p);
}

void StripFrame::paintBorder(QPainter& p) const
{
    const QRect r = rect();
    if (appearance_ == Appearance::Flat) {
        p.setPen(Qt::black);
        p.drawRect(r);
        return;
    }
    // A sunken edge: shadow above and left, light below and right, two
    // pixels deep.
    struct Edge {
        QColor upperLeft, lowerRight;
    };
    const Edge edges[] = {{QColor(160, 160, 160), Qt::white}, {QColor(105, 105, 105), QColor(227, 227, 227)}};
    QRect e = r;
    for (const Edge& edge : edges) {
        p.setPen(edge.upperLeft);
        p.drawLine(e.topLeft(), e.topRight());
        p.drawLine(e.topLeft(), e.bottomLeft());
        // Drawn second, so the light colour takes the two corners both pairs share.
        p.setPen(edge.lowerRight);
        p.drawLine(e.bottomLeft(), e.bottomRight());
        p.drawLine(e.topRight(), e.bottomRight());
        e.adjust(1, 1, -1, -1);
    }
}
