#include "platform/WindowShape.h"

#include <QBitmap>
#include <QPainter>
#include <QPainterPath>
#include <QWidget>

QRegion CreateRoundRectRgn(int left, int top, int right, int bottom, int ellipseWidth,
                           int ellipseHeight)
{
    const int width = right - left;
    const int height = bottom - top;
    if (width <= 0 || height <= 0)
        return {};
    // Paint the shape without smoothing into a bitmap: pixels inside the
    // rounded outline belong to the region, exactly as a region would.
    QBitmap bits(width, height);
    bits.fill(Qt::color0);
    {
        QPainter p(&bits);
        p.setRenderHint(QPainter::Antialiasing, false);
        p.setPen(Qt::NoPen);
        p.setBrush(Qt::color1);
        QPainterPath path;
        path.addRoundedRect(QRectF(0, 0, width, height), ellipseWidth / 2.0, ellipseHeight / 2.0);
        p.drawPath(path);
    }
    return QRegion(bits).translated(left, top);
}

void SetWindowRgn(QWidget* widget, const QRegion& region)
{
    if (region.isEmpty())
        widget->clearMask();
    else
        widget->setMask(region);
}
