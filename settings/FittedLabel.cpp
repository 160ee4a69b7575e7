/*
 * Fits the label when its Polish event arrives, from the control's geometry at that moment; a
 * control moved later does not take the label along.
 */
#include "settings/FittedLabel.h"

#include <QEvent>
#include <QFontMetrics>

namespace {
constexpr int kLabelGap = 3;  // pixels between a label and its control
}

FittedLabel::FittedLabel(const QString& caption, QWidget* parent, const QWidget* control, Side side)
    : QLabel(caption, parent), control_(control), side_(side)
{}

bool FittedLabel::event(QEvent* event)
{
    if (event->type() == QEvent::Polish)
        fit();
    return QLabel::event(event);
}

void FittedLabel::fit()
{
    const QFontMetrics metrics = fontMetrics();
    resize(metrics.horizontalAdvance(text()) + 1, metrics.height());
    // With no control, or one already destroyed (QPointer is then null), the label gets its size
    // but stays where it is.
    if (!control_)
        return;
    const QRect c = control_->geometry();
    if (side_ == Side::Before)
        move(c.left() - kLabelGap - width(), c.center().y() - height() / 2);
    else
        move(c.left(), c.top() - 1 - height());
}
