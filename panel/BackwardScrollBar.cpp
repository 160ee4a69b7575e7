#include "panel/BackwardScrollBar.h"

#include <QKeyEvent>
#include <QProxyStyle>
#include <QStyleOptionSlider>

namespace {

// The style in use, except that a hit on an arrow or page area of an
// inverted bar reports the opposite one.
class SwappedHitsStyle : public QProxyStyle {
public:
    SubControl hitTestComplexControl(ComplexControl control, const QStyleOptionComplex* option, const QPoint& pos,
                                     const QWidget* widget) const override
    {
        const SubControl hit = QProxyStyle::hitTestComplexControl(control, option, pos, widget);
        const auto* slider = qstyleoption_cast<const QStyleOptionSlider*>(option);
        if (control != CC_ScrollBar || !slider || !slider->upsideDown)
            return hit;
        switch (hit) {
        case SC_ScrollBarAddLine:
            return SC_ScrollBarSubLine;
        case SC_ScrollBarSubLine:
            return SC_ScrollBarAddLine;
        case SC_ScrollBarAddPage:
            return SC_ScrollBarSubPage;
        case SC_ScrollBarSubPage:
            return SC_ScrollBarAddPage;
        default:
            return hit;
        }
    }
};

}  // namespace

BackwardScrollBar::BackwardScrollBar(int leftEnd, int rightEnd, QWidget* parent) : QScrollBar(Qt::Horizontal, parent)
{
    setRange(std::min(leftEnd, rightEnd), std::max(leftEnd, rightEnd));
    if (leftEnd > rightEnd) {
        setInvertedAppearance(true);
        style_ = std::make_unique<SwappedHitsStyle>();
        setStyle(style_.get());
    }
    setValue(rightEnd);
}

BackwardScrollBar::~BackwardScrollBar()
{
    // The widget lets go of the style before the style goes.
    if (style_)
        setStyle(nullptr);
}

void BackwardScrollBar::keyPressEvent(QKeyEvent* event)
{
    // The slider's own Home goes to the minimum, which an inverted bar
    // draws at the right end: Home goes to the left end here, End to the
    // right, as on a bar that is not inverted.
    if (invertedAppearance() && (event->key() == Qt::Key_Home || event->key() == Qt::Key_End)) {
        triggerAction(event->key() == Qt::Key_Home ? SliderToMaximum : SliderToMinimum);
        event->accept();
        return;
    }
    QScrollBar::keyPressEvent(event);
}
