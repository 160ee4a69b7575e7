#pragma once
// The built-in panel picture: the board as it looks with the backlight off,
// drawn by our own code at the display window's size (818 x 289). The fare
// cells' grey windows, the ticket-number bands and the strip's window stand
// where the display window places its cells, labels and strip.
//
// The picture is the same on every run, so it is drawn once by the
// developers (drawBuiltInPanelPicture) and kept as a resource of raw pixels
// (widgets/BuiltInPanel.rgb32), which the program shows as it stands; a
// test checks that the resource is what the drawing code draws now.
#include <QByteArray>
#include <QImage>
#include <QPixmap>

// The picture from the resource (a null pixmap if the resource is damaged).
QPixmap builtInPanelPicture();

// The picture drawn from scratch (fonts, cells and all).
QImage drawBuiltInPanelPicture();

// The resource's content for a picture of the panel's size.
QByteArray panelPictureResource(const QImage& picture);
