#include "panel/PanelLook.h"

#include <QLabel>

namespace panellook {

QFont face(const char* faceName, double points, bool bold)
{
    QFont font(QString::fromUtf8(faceName));
    font.setPointSizeF(points);
    font.setBold(bold);
    return font;
}

void setColors(QWidget* widget, const QColor& foreColor, std::optional<QColor> backColor)
{
    // Only the window roles: standard buttons inside a coloured frame keep
    // the button colours.
    QPalette palette = widget->palette();
    palette.setColor(QPalette::WindowText, foreColor);
    if (backColor)
        palette.setColor(QPalette::Window, *backColor);
    widget->setPalette(palette);
    widget->setAutoFillBackground(backColor.has_value());
}

void setCheckBoxColors(QWidget* checkBox, const QColor& foreColor, const QColor& backColor)
{
    setColors(checkBox, foreColor, backColor);
    // The style fills and letters a check box with the button roles.
    QPalette palette = checkBox->palette();
    palette.setColor(QPalette::ButtonText, foreColor);
    palette.setColor(QPalette::Button, backColor);
    checkBox->setPalette(palette);
}

QLabel* label(QWidget* parent, const QString& text, const QRect& place, const QColor& foreColor,
              std::optional<QColor> backColor, Qt::Alignment horizontal, const std::optional<QFont>& font)
{
    auto* label = new QLabel(text, parent);
    label->setGeometry(place);
    label->setAlignment(horizontal | Qt::AlignTop);
    if (font)
        label->setFont(*font);
    setColors(label, foreColor, backColor);
    return label;
}

}  // namespace panellook
