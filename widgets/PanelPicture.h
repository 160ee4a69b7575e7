#pragma once
// The built-in panel picture: the board as it looks with the backlight off,
// drawn by our own code at the display window's size (818 x 289). The fare
// cells' grey windows, the ticket-number bands and the strip's window stand
// where Form1 places its controls.
#include <QPixmap>

QPixmap builtInPanelPicture();
