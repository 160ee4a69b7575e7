/*
 * Paints a check box whose caption may be split around drop-down lists, and sets the order of
 * states on a click. Without lists the caption is drawn as one text; with lists captionLayout
 * supplies the pieces. Both start at captionLeft, which follows the style's indicator width.
 */
#include "settings/OptionCheckBox.h"

#include "settings/GapCaption.h"

#include <QStyleOptionButton>
#include <QStylePainter>

namespace {
constexpr int IndicatorGap = 4;
}  // namespace

OptionCheckBox::OptionCheckBox(const QString& caption, QWidget* parent) : QCheckBox(caption, parent) {}

void OptionCheckBox::setCaptionLists(const QList<QWidget*>& lists)
{
    // Only the pointers are kept, and each layout reads their geometry again, so the lists must
    // outlive their use here.
    lists_ = lists;
    update();
}

// Setting the grayed state from code makes a QCheckBox tristate, and the inherited step would then
// bring gray into the click cycle. Here gray is simply "not checked", so a click on it gives
// checked.
void OptionCheckBox::nextCheckState() { setCheckState(checkState() == Qt::Checked ? Qt::Unchecked : Qt::Checked); }

int OptionCheckBox::indicatorSize() const
{
    QStyleOptionButton option;
    initStyleOption(&option);
    return style()->pixelMetric(QStyle::PM_IndicatorWidth, &option, this);
}

int OptionCheckBox::captionLeft() const { return indicatorSize() + IndicatorGap; }

QList<PlacedPiece> OptionCheckBox::captionLayout() const
{
    QList<QRect> lists;
    for (const QWidget* list : lists_)
        lists.append(list->geometry().translated(-pos()));
    // The same area as textRect in paintEvent: a box 200 wide with captionLeft 17 leaves 183
    // pixels for the caption.
    const QRect area(captionLeft(), 0, width() - captionLeft(), height());
    return layoutGapCaption(text(), fontMetrics(), area, height() / 2, lists);
}

// The whole rectangle answers the mouse.
bool OptionCheckBox::hitButton(const QPoint& pos) const { return rect().contains(pos); }

void OptionCheckBox::paintEvent(QPaintEvent*)
{
    QStylePainter painter(this);
    QStyleOptionButton option;
    initStyleOption(&option);
    const int size = indicatorSize();
    // The indicator is a square at the left edge, centred on the box's height whatever the caption
    // needs.
    option.rect = QRect(0, (height() - size) / 2, size, size);
    painter.drawPrimitive(QStyle::PE_IndicatorCheckBox, option);
    if (lists_.isEmpty()) {
        const QRect textRect = rect().adjusted(captionLeft(), 0, 0, 0);
        painter.drawItemText(textRect, Qt::AlignLeft | Qt::AlignVCenter, palette(), isEnabled(), text(),
                             QPalette::WindowText);
        return;
    }
    for (const PlacedPiece& piece : captionLayout())
        painter.drawItemText(piece.rect, Qt::AlignLeft | Qt::AlignVCenter, palette(), isEnabled(), piece.text,
                             QPalette::WindowText);
}
