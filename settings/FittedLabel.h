#pragma once
// A label for a control that is placed only by its neighbour: sized
// to its caption and set just left of the control (on its line) or just
// above it (left-aligned with it). It takes that size and place when it is
// polished, before it is first shown or drawn, so that building the options
// dialog at start-up measures no text: the measuring loads the dialog's
// font and its glyphs, and the dialog may never be opened.
#include <QLabel>
#include <QPointer>

class FittedLabel : public QLabel {
public:
    enum class Side { Before, Above };
    FittedLabel(const QString& caption, QWidget* parent, const QWidget* control, Side side);

protected:
    bool event(QEvent* event) override;

private:
    void fit();

    QPointer<const QWidget> control_;
    Side side_;
};
