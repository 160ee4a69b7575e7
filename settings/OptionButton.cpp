/*
 * Paints a radio button in one of two looks, chosen at construction. paintEvent branches on the
 * look, and both painters take the text area from captionRect, so what a caller measures is what
 * is drawn. Clicks count over the whole rectangle.
 */
#include "settings/OptionButton.h"

#include <QStyleOptionButton>
#include <QStylePainter>

namespace {
// With TextShowMnemonic an "&" in the caption underlines the next letter instead of being drawn.
constexpr int TextFlags = Qt::TextWordWrap | Qt::TextShowMnemonic;
constexpr int IndicatorGap = 4;
}  // namespace

OptionButton::OptionButton(const QString& caption, Look look, QWidget* parent)
    : QRadioButton(caption, parent), look_(look)
{}

QRect OptionButton::captionRect() const
{
    // Leaves a margin for the bevel: a 100 x 40 button gives a 94 x 36 caption area.
    if (look_ == Look::Graphical)
        return rect().adjusted(3, 2, -3, -2);
    QStyleOptionButton option;
    initStyleOption(&option);
    // The indicator width comes from the style, so the caption moves with it: 13 pixels plus the
    // gap of 4 starts the text at 17.
    const int size = style()->pixelMetric(QStyle::PM_ExclusiveIndicatorWidth, &option, this);
    return rect().adjusted(size + IndicatorGap, 0, 0, 0);
}

void OptionButton::paintEvent(QPaintEvent*)
{
    if (look_ == Look::Graphical)
        paintGraphical();
    else
        paintStandard();
}

// The whole rectangle answers the mouse, not only the indicator and the
// first line of the caption.
bool OptionButton::hitButton(const QPoint& pos) const { return rect().contains(pos); }

void OptionButton::paintGraphical()
{
    QStylePainter painter(this);
    QStyleOptionButton option;
    // initFrom fills in only the general widget state, such as enabled and focus, so the checked
    // or pressed look must be added by hand below.
    option.initFrom(this);
    if (isChecked() || isDown())
        option.state |= QStyle::State_Sunken | QStyle::State_On;
    else
        option.state |= QStyle::State_Raised;
    painter.drawControl(QStyle::CE_PushButtonBevel, option);
    // Only the selected state moves the caption; a button held down but not yet selected gets the
    // sunken bevel with its text unmoved.
    const int shift = isChecked() ? 1 : 0;  // pressed in
    const QRect textRect = captionRect().translated(shift, shift);
    painter.drawItemText(textRect, Qt::AlignCenter | TextFlags, palette(), isEnabled(), text(), QPalette::ButtonText);
}

void OptionButton::paintStandard()
{
    QStylePainter painter(this);
    QStyleOptionButton option;
    initStyleOption(&option);
    const int size = style()->pixelMetric(QStyle::PM_ExclusiveIndicatorWidth, &option, this);
    // Centres the indicator vertically: with height 30 and size 13 its top is at 8, as the
    // division drops the half.
    option.rect = QRect(0, (height() - size) / 2, size, size);
    painter.drawPrimitive(QStyle::PE_IndicatorRadioButton, option);
    painter.drawItemText(captionRect(), Qt::AlignLeft | Qt::AlignVCenter | TextFlags, palette(), isEnabled(), text(),
                         QPalette::WindowText);
}
