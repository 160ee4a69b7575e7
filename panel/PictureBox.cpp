#include "panel/PictureBox.h"

#include "platform/Colors.h"

#include <QPainter>
#include <QResizeEvent>

PictureBox::PictureBox(int32_t backColor, QWidget* parent) : QWidget(parent), backColor_(backColor) {}

void PictureBox::setBackColor(int32_t bgr)
{
    if (bgr == backColor_)
        return;
    backColor_ = bgr;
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
    image_.fill(toQColor(backColor_));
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
    const QSize needed = size().expandedTo(image_.size());
    if (needed == image_.size())
        return;
    // Grow to cover the box, keeping what was drawn.
    QImage grown(needed, QImage::Format_RGB32);
    grown.fill(toQColor(backColor_));
    if (!image_.isNull()) {
        QPainter p(&grown);
        p.drawImage(0, 0, image_);
    }
    image_ = grown;
}
