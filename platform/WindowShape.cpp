#include "platform/WindowShape.h"

#include <QWidget>

#include <algorithm>
#include <cmath>

namespace {

// How far row y (0 at the top) of a rounded rectangle of the given height
// starts inside its left edge: in a corner the row begins at the first
// pixel whose centre lies inside the corner's ellipse (radii rx, ry),
// elsewhere at the edge. The shape is the one an aliased fill of the
// rounded outline gives.
int rowInset(int y, int height, double rx, double ry)
{
    const double centre = y + 0.5;
    double dy = 0;  // distance into the corner, in radii
    if (centre < ry)
        dy = (ry - centre) / ry;
    else if (centre > height - ry)
        dy = (centre - (height - ry)) / ry;
    if (dy <= 0)
        return 0;
    const double dx = rx * (1 - std::sqrt(std::max(0.0, 1 - dy * dy)));
    return int(std::ceil(dx - 0.5));
}

}  // namespace

QRegion roundedRectRegion(const QRect& rect, const QSize& ellipse)
{
    const int left = rect.left();
    const int top = rect.top();
    const int width = rect.width();
    const int height = rect.height();
    if (width <= 0 || height <= 0)
        return {};
    // Built from rectangles, one per run of rows that start at the same
    // inset: no painting, so no image conversion and none of its threads.
    const double rx = std::clamp(ellipse.width() / 2.0, 0.0, width / 2.0);
    const double ry = std::clamp(ellipse.height() / 2.0, 0.0, height / 2.0);
    QRegion region;
    auto insetOf = [&](int y) { return ry > 0 ? rowInset(y, height, rx, ry) : 0; };
    int runTop = 0;
    int runInset = insetOf(0);
    for (int y = 1; y <= height; ++y) {
        const int inset = y < height ? insetOf(y) : -1;  // -1 ends the last run
        if (inset == runInset)
            continue;
        if (width > 2 * runInset)
            region += QRect(left + runInset, top + runTop, width - 2 * runInset, y - runTop);
        runTop = y;
        runInset = inset;
    }
    return region;
}

void setWindowShape(QWidget* widget, const QRegion& region)
{
    if (region.isEmpty())
        widget->clearMask();
    else
        widget->setMask(region);
}
