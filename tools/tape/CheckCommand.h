#pragma once
// tape check FILE: reads a broadcast data file with the board's own reader
// (sound/TapeFile) and prints each line as "<n>: step <flag>, sound <flag>:
// <reading>", read with the readings files the board applies to it (the
// settings folder's and the tape folder's readings.csv); for a line the
// board refuses it tells instead, on the error stream, the line, the field
// and why. Any fault makes the board refuse the whole tape; the command
// tells every faulty line and ends with status 1.
#include <QStringList>
#include <iosfwd>

int runCheck(const QStringList& args, std::ostream& out, std::ostream& err);
