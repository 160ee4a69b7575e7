#pragma once
// Window shapes: a rounded-rectangle region set on a widget. The widget owns
// its mask, so there is no handle to release.
#include <QRegion>

class QWidget;

// The region of the rectangle from (left, top) to (right, bottom), exclusive
// of right and bottom, with corners rounded by an ellipse of the given size.
QRegion roundedRectRegion(int left, int top, int right, int bottom, int ellipseWidth, int ellipseHeight);

// Gives the widget the shape of the region (an empty region removes it).
void setWindowShape(QWidget* widget, const QRegion& region);
