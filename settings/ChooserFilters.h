#pragma once
// The filter texts of the options dialog's file choosers, in the companion
// library's form: description, NUL, pattern, NUL for each kind of file, and
// one more NUL at the end.
#include <QString>

namespace chooser {

QString soundFilter();    // WAV, MP3 and MIDI files
QString pictureFilter();  // BMP, GIF and JPEG files
QString pluginFilter();   // ticket plug-ins (*.4SP)

}  // namespace chooser
