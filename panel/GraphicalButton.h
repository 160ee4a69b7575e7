#pragma once
// A button with the graphical look: a raised push-button bevel filled with
// its own back colour and a centred caption that wraps onto more lines when
// it is wider than the button. Made checkable it is a graphical check box or
// (auto-exclusive) option button: checked shows it pressed in.
#include <QColor>
#include <QPushButton>

class GraphicalButton : public QPushButton {
    Q_OBJECT
public:
    // The default back colour: the button face.
    static constexpr QColor kButtonFace{240, 240, 240};

    explicit GraphicalButton(const QString& caption, QWidget* parent = nullptr);

    QColor backColor() const { return backColor_; }
    void setBackColor(const QColor& color);
    QColor foreColor() const { return foreColor_; }
    void setForeColor(const QColor& color);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QColor backColor_ = kButtonFace;
    QColor foreColor_{0, 0, 0};
};
