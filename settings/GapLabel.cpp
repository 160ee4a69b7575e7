/*
 * Draws a label's caption in pieces that leave room for drop-down lists. Painting asks
 * captionLayout for the pieces, which turns the lists' current geometry into label coordinates and
 * passes it to layoutGapCaption.
 */
#include "settings/GapLabel.h"

#include "settings/GapCaption.h"

#include <QPainter>

GapLabel::GapLabel(const QString& caption, QWidget* parent) : QLabel(caption, parent) {}

void GapLabel::setCaptionLists(const QList<QWidget*>& lists)
{
    // The pointers are kept and dereferenced on each layout, so the lists must stay alive while
    // they are set here.
    lists_ = lists;
    update();
}

QList<PlacedPiece> GapLabel::captionLayout() const
{
    // Geometry is relative to the common parent: a list at x 120 beside a label at x 20 becomes x
    // 100.
    QList<QRect> lists;
    for (const QWidget* list : lists_)
        lists.append(list->geometry().translated(-pos()));
    const QFontMetrics metrics = fontMetrics();
    return layoutGapCaption(text(), metrics, rect(), metrics.height() / 2, lists);
}

void GapLabel::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    // An enabled label keeps the Active colour even while its window is inactive.
    painter.setPen(palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::WindowText));
    for (const PlacedPiece& piece : captionLayout())
        painter.drawText(piece.rect, Qt::AlignLeft | Qt::AlignVCenter, piece.text);
}
