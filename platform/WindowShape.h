#pragma once
// Window shapes: a rounded-rectangle region set on a widget. The widget owns
// its mask, so there is no handle to release.
#include <QRegion>

class QWidget;

// The region of the rectangle with corners rounded by an ellipse of the
// given size.
QRegion roundedRectRegion(const QRect& rect, const QSize& ellipse);

// Gives the widget the shape of the region (an empty region removes it).
void setWindowShape(QWidget* widget, const QRegion& region);
