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
    // The border. The number is the strip's stored Appearance; any number
    // but 0 draws the sunken border.
    enum class Appearance : int16_t {
        Flat = 0,    // a single black line
        Sunken = 1,  // three-dimensional, two pixels deep
    };

    StripFrame(const QImage* strip, QWidget* parent);

    void setBackground(const QColor& c);
    QColor background() const { return background_; }
    void setAppearance(Appearance appearance);
    Appearance appearance() const { return appearance_; }
    // The strip's top edge relative to the inside of the frame.
    void setStripTop(int top) { top_ = top; }
    int stripTop() const { return top_; }
    // Width of the border on each side.
    int borderWidth() const { return appearance_ == Appearance::Flat ? 1 : 2; }
    // Paints the frame in its own coordinates. Under a scaled painter the
    // strip's dots stay square blocks: the image is scaled without smoothing.
    void paintFrame(QPainter& p) const;

protected:
    void paintEvent(QPaintEvent*) override;

private:
    void paintBorder(QPainter& p) const;

    const QImage* strip_;
    QColor background_;
    Appearance appearance_ = Appearance::Sunken;
    int top_ = 0;
};
