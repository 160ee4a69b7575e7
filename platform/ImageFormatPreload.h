#pragma once
// The first picture read through Qt's image reader (at start-up, the
// frame of a group box in the control panel's first paint) loads every
// image format plug-in (GIF, ICO, JPEG and the libraries they bring), about
// a millisecond: the reader asks each plug-in whether it reads the format
// before it uses its own PNG reader. Started on a thread of its own once
// the application object exists, the loading runs while the windows are
// made; a reader on the window thread that comes first waits for it.
//
// Call startImageFormatPreload() right after the application object is
// made.
void startImageFormatPreload();
