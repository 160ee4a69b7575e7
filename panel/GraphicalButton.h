#pragma once
// A button with the graphical look: a raised push-button bevel filled with
// its own back colour and a centred caption that wraps onto more lines when
// it is wider than the button. Made checkable it is a graphical check box or
// (auto-exclusive) option button: checked shows it pressed in.
#include <QPushButton>
#include <cstdint>

class GraphicalButton : public QPushButton {
    Q_OBJECT
public:
    // Colours are 0x00BBGGRR; the default back colour is the button face.
    static constexpr int32_t kButtonFace = 0x00F0F0F0;

    explicit GraphicalButton(const QString& caption, QWidget* parent = nullptr);

    int32_t backColor() const { return backColor_; }
    void setBackColor(int32_t bgr);
    int32_t foreColor() const { return foreColor_; }
    void setForeColor(int32_t bgr);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    int32_t backColor_ = kButtonFace;
    int32_t foreColor_ = 0x00000000;
};
