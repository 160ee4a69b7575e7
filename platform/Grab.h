#pragma once
// Renders a window or widget of the program into a picture without a
// display (works on the offscreen platform), for tests and documentation.
#include <QImage>
#include <QString>

class QWidget;

// The widget as it paints now, at its own size, children included.
QImage grabWidget(QWidget* widget);

// Writes grabWidget(widget) to a PNG file; false when it cannot be written.
bool grabToPng(QWidget* widget, const QString& path);
