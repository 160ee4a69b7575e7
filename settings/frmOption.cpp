#include "settings/frmOption.h"

#include "settings/ColorButton.h"

frmOption::frmOption(QWidget* parent) : QWidget(parent) {}

frmOption::~frmOption() = default;

int32_t frmOption::buttonColor(const QPushButton* button)
{
    const auto* colorButton = qobject_cast<const ColorButton*>(button);
    return colorButton ? colorButton->BackColor() : 0;
}

void frmOption::setButtonColor(QPushButton* button, int32_t color)
{
    if (auto* colorButton = qobject_cast<ColorButton*>(button))
        colorButton->setBackColor(color);
}
