/*
 * Paints the widget from a stored image, which fitImage enlarges on a resize or on access but
 * never shrinks.
 */
#include "panel/PictureBox.h"

#include <QPainter>
#include <QResizeEvent>

PictureBox::PictureBox(const QColor& backColor, QWidget* parent) : QWidget(parent), backColor_(backColor) {}

void PictureBox::setBackColor(const QColor& color)
{
    if (color == backColor_)
        return;
    backColor_ = color;
    // A new colour erases the drawing, while setting the current one again keeps it.
    clear();
}

QImage& PictureBox::image()
{
    fitImage();
    return image_;
}

void PictureBox::clear()
{
    fitImage();
    image_.fill(backColor_);
    update();
}

void PictureBox::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.drawImage(0, 0, image_);
}

void PictureBox::resizeEvent(QResizeEvent*) { fitImage(); }

void PictureBox::fitImage()
{
    // Width and height grow separately: a 100x50 image in an 80x60 box becomes 100x60, so
    // narrowing the box cuts nothing off the drawing.
    const QSize needed = size().expandedTo(image_.size());
    if (needed == image_.size())
        return;
    // Grow to cover the box, keeping what was drawn.
    QImage grown(needed, QImage::Format_RGB32);
    grown.fill(backColor_);
    if (!image_.isNull()) {
        QPainter p(&grown);
        p.drawImage(0, 0, image_);
    }
    image_ = grown;
}
