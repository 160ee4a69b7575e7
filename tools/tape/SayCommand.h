#pragma once
// tape say TEXT... [-o FILE.wav]: the program's speech engine speaks the
// words (joined by blanks) with the voice settings of the program, on the
// sound device or into a WAV file (mono, 16-bit, the voice's rate).
#include <QStringList>
#include <iosfwd>

int runSay(const QStringList& args, std::ostream& out, std::ostream& err);
