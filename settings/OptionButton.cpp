#include "settings/OptionButton.h"

#include <QStyleOptionButton>
#include <QStylePainter>

namespace {
constexpr int TextFlags = Qt::TextWordWrap | Qt::TextShowMnemonic;
constexpr int IndicatorGap = 4;
}  // namespace

OptionButton::OptionButton(const QString& caption, Look look, QWidget* parent)
    : QRadioButton(caption, parent), look_(look)
{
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
    option.initFrom(this);
    if (isChecked() || isDown())
        option.state |= QStyle::State_Sunken | QStyle::State_On;
    else
        option.state |= QStyle::State_Raised;
    painter.drawControl(QStyle::CE_PushButtonBevel, option);
    const int shift = isChecked() ? 1 : 0;
    const QRect textRect = rect().adjusted(3 + shift, 2 + shift, -3 + shift, -2 + shift);
    painter.drawItemText(textRect, Qt::AlignCenter | TextFlags, palette(), isEnabled(), text(),
                         QPalette::ButtonText);
}

void OptionButton::paintStandard()
{
    QStylePainter painter(this);
    QStyleOptionButton option;
    initStyleOption(&option);
    const int size = style()->pixelMetric(QStyle::PM_ExclusiveIndicatorWidth, &option, this);
    option.rect = QRect(0, (height() - size) / 2, size, size);
    painter.drawPrimitive(QStyle::PE_IndicatorRadioButton, option);
    const QRect textRect = rect().adjusted(size + IndicatorGap, 0, 0, 0);
    painter.drawItemText(textRect, Qt::AlignLeft | Qt::AlignVCenter | TextFlags, palette(), isEnabled(),
                         text(), QPalette::WindowText);
}
