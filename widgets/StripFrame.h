#pragma once
// The frame of the stop-name strip, through which the strip image is seen.
// It paints its background, the visible window of the strip at the strip's
// top and its border; the strip itself is an image drawn once per name, so
// a scroll step only moves where it is shown.
#include <QColor>
#include <QImage>
#include <QWidget>

class StripFrame : public QWidget {
public:
    // Border styles of the appearance: 0 a flat single line, 1 three-dimensional.
    static constexpr int kFlat = 0;

    StripFrame(const QImage* strip, QWidget* parent);

    void setBackground(const QColor& c);
    QColor background() const { return background_; }
    void setAppearance(int16_t style);
    int16_t appearance() const { return appearance_; }
    // The strip's top edge relative to the inside of the frame.
    void setStripTop(int top) { top_ = top; }
    int stripTop() const { return top_; }
    // Width of the border on each side.
    int borderWidth() const { return appearance_ == kFlat ? 1 : 2; }

protected:
    void paintEvent(QPaintEvent*) override;

private:
    void paintBorder(QPainter& p) const;

    const QImage* strip_;
    QColor background_;
    int16_t appearance_ = 1;
    int top_ = 0;
};
