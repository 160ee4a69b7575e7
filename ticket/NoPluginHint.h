#pragma once
// What the preview box shows while no ticket plug-in is chosen: where to
// choose one, drawn into the box's picture as a plug-in's ticket would be.
#include <QString>

class QImage;
class QSize;

namespace ticket {

// The hint's text, line by line.
QString noPluginHintText();

// Draws the hint centred in the box's area of the picture.
void drawNoPluginHint(QImage& picture, const QSize& box);

}  // namespace ticket
