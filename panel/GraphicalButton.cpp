/*
 * Paints a push button with its own face and caption colours in place of the style's usual look.
 * The setters store a colour and schedule a repaint, and the paint handler combines the stored
 * colours with the button's current state.
 */
#include "panel/GraphicalButton.h"

#include <QPainter>
#include <QStyleOptionFocusRect>
#include <qdrawutil.h>

GraphicalButton::GraphicalButton(const QString& caption, QWidget* parent) : QPushButton(caption, parent) {}

void GraphicalButton::setBackColor(const QColor& color)
{
    // Setting the same colour again costs no repaint.
    if (color == backColor_)
        return;
    backColor_ = color;
    update();
}

void GraphicalButton::setForeColor(const QColor& color)
{
    if (color == foreColor_)
        return;
    foreColor_ = color;
    update();
}

void GraphicalButton::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    // A checkable button stays sunken while checked, even after the mouse is released.
    const bool sunken = isDown() || isChecked();
    const QBrush face(backColor_);
    qDrawWinButton(&p, rect(), palette(), sunken, &face);

    // The caption moves one pixel down-right when pressed in, as a real
    // button's does; a disabled caption is engraved.
    const QRect textRect = rect().adjusted(3, 2, -3, -2).translated(sunken ? 1 : 0, sunken ? 1 : 0);
    const int flags = Qt::AlignCenter | Qt::TextWordWrap | Qt::TextShowMnemonic;
    p.setFont(font());
    if (isEnabled()) {
        p.setPen(foreColor_);
        p.drawText(textRect, flags, text());
    } else {
        // White goes first, one pixel down-right, so the grey text drawn over it stays whole and
        // white shows only at its edges.
        p.setPen(Qt::white);
        p.drawText(textRect.translated(1, 1), flags, text());
        p.setPen(QColor(0x80, 0x80, 0x80));
        p.drawText(textRect, flags, text());
    }

    if (hasFocus()) {
        QStyleOptionFocusRect focus;
        focus.initFrom(this);
        focus.rect = rect().adjusted(4, 4, -4, -4);
        focus.backgroundColor = face.color();
        style()->drawPrimitive(QStyle::PE_FrameFocusRect, &focus, &p, this);
    }
}
