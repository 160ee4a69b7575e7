#pragma once
// The tape tool's command line: tape reading, tape say, tape check, --help
// and --version. Exit status 0 on success, 1 when the input is refused or
// the speech cannot be made, 2 for a wrong command line.
#include <QStringList>
#include <iosfwd>

namespace tapeexit {
constexpr int Ok = 0;
constexpr int Invalid = 1;
constexpr int Usage = 2;
}  // namespace tapeexit

// Runs the command in args (without the program name); in is the standard
// input that tape reading reads.
int runTape(const QStringList& args, std::istream& in, std::ostream& out, std::ostream& err);

// What tape --help prints.
QString tapeHelp();
