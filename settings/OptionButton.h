#pragma once
// An option button of the options dialog. Its caption wraps inside the
// button's own rectangle, as the long captions need. A graphical
// one looks like a push button, pressed in while selected, with its caption
// centred. The dialog puts the buttons of each group in a QButtonGroup.
#include <QRadioButton>

class OptionButton : public QRadioButton {
    Q_OBJECT
public:
    enum class Look { Standard, Graphical };

    OptionButton(const QString& caption, Look look, QWidget* parent);

    // Where the caption is drawn (wrapped), in the button's own coordinates.
    QRect captionRect() const;

protected:
    void paintEvent(QPaintEvent*) override;
    bool hitButton(const QPoint& pos) const override;

private:
    void paintGraphical();
    void paintStandard();

    Look look_;
};
