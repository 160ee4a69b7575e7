#pragma once
// A picture box that keeps its drawing: callers paint into its image, which
// is shown until it is cleared, so nothing has to be redrawn on repaints.
// Growing the box keeps the drawing and fills the new area with the back
// colour.
#include <QColor>
#include <QImage>
#include <QWidget>

class PictureBox : public QWidget {
    Q_OBJECT
public:
    explicit PictureBox(const QColor& backColor, QWidget* parent = nullptr);

    QColor backColor() const { return backColor_; }
    void setBackColor(const QColor& color);

    // The drawing surface, at least as large as the box. Call update()
    // after drawing.
    QImage& image();
    // Clears the drawing to the back colour.
    void clear();

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void fitImage();

    QColor backColor_;
    QImage image_;
};
