#include "settings/ColorButton.h"

#include "platform/Colors.h"

#include <QPainter>
#include <QStyleOptionButton>
#include <QStylePainter>

ColorButton::ColorButton(QWidget* parent) : QPushButton(parent) {}

void ColorButton::setBackColor(int32_t color)
{
    if (color == backColor_)
        return;
    backColor_ = color;
    update();
}

void ColorButton::paintEvent(QPaintEvent*)
{
    // The style's bevel (raised, sunken while pressed, focus frame), then
    // the exact colour over the inside, so the swatch is the stored value.
    QStylePainter painter(this);
    QStyleOptionButton option;
    initStyleOption(&option);
    option.text.clear();
    painter.drawControl(QStyle::CE_PushButtonBevel, option);
    const QRect inside = rect().adjusted(2, 2, -2, -2);
    painter.fillRect(inside, toQColor(backColor_));
}
