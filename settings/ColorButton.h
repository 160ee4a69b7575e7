#pragma once
// A colour button of the options dialog: a push button that shows nothing
// but its background colour, which is the option's value (0x00BBGGRR).
#include <QPushButton>
#include <cstdint>

class ColorButton : public QPushButton {
    Q_OBJECT
public:
    explicit ColorButton(QWidget* parent = nullptr);

    int32_t backColor() const { return backColor_; }
    void setBackColor(int32_t color);

protected:
    void paintEvent(QPaintEvent*) override;

private:
    int32_t backColor_ = 0x00C0C0C0;
};
