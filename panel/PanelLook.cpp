#include "panel/PanelLook.h"

#include "platform/Colors.h"

#include <QLabel>
#include <QScrollBar>

namespace panellook {

QFont face(const char* designFace, double points, bool bold)
{
    QFont font(QString::fromUtf8(designFace));
    font.setPointSizeF(points);
    font.setBold(bold);
    return font;
}

void setColors(QWidget* widget, int32_t foreColor, std::optional<int32_t> backColor)
{
    QPalette palette = widget->palette();
    palette.setColor(QPalette::WindowText, toQColor(foreColor));
    if (backColor)
        palette.setColor(QPalette::Window, toQColor(*backColor));
    widget->setPalette(palette);
    widget->setAutoFillBackground(backColor.has_value());
}

QLabel* label(QWidget* parent, const QString& text, const QRect& place, int32_t foreColor,
              std::optional<int32_t> backColor, Qt::Alignment horizontal, const std::optional<QFont>& font)
{
    auto* label = new QLabel(text, parent);
    label->setGeometry(place);
    label->setAlignment(horizontal | Qt::AlignTop);
    if (font)
        label->setFont(*font);
    setColors(label, foreColor, backColor);
    return label;
}

QScrollBar* backwardScrollBar(QWidget* parent, const QRect& place, int leftEnd, int rightEnd)
{
    auto* bar = new QScrollBar(Qt::Horizontal, parent);
    bar->setGeometry(place);
    bar->setRange(std::min(leftEnd, rightEnd), std::max(leftEnd, rightEnd));
    // Inverted appearance puts the maximum at the left; the arrows, keys and
    // wheel follow the picture.
    const bool backward = leftEnd > rightEnd;
    bar->setInvertedAppearance(backward);
    bar->setInvertedControls(backward);
    bar->setValue(rightEnd);
    return bar;
}

}  // namespace panellook
