#pragma once
// tape check FILE: reads a broadcast data file with the board's own reader
// (sound/TapeFile) and prints each line as "<n>: step <flag>, sound <flag>:
// <reading>", or for a line the board refuses, on the error stream, the
// line, the field and why. Any fault makes the board refuse the whole tape;
// the command tells every faulty line and ends with status 1.
#include <QStringList>
#include <iosfwd>

int runCheck(const QStringList& args, std::ostream& out, std::ostream& err);
