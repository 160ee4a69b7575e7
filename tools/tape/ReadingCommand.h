#pragma once
// tape reading [--readings FILE]: each line of the input (UTF-8) becomes
// one line of output, the reading the speech engine speaks for it, with the
// settings folder's readings file as the program reads it and FILE's
// entries winning over those. A bad line of a readings file is told and
// left out; a FILE that does not exist ends the command with status 1. A line that is not UTF-8 or
// longer than kLongestInputLine bytes gives an empty output line and a
// message naming it, and the command ends with status 1 after the rest.
#include <QStringList>
#include <iosfwd>

constexpr size_t kLongestInputLine = 64 * 1024;

int runReading(const QStringList& args, std::istream& in, std::ostream& out, std::ostream& err);
