#pragma once
// The hy3 command line: build, dump and check of fare table files.
// Exit status 0 when all is well (warnings may be shown), 1 for invalid
// input or a file that cannot be read or written, 2 for wrong usage.
#include <QByteArray>
#include <QList>
#include <QString>
#include <ostream>

namespace hy3exit {
constexpr int Ok = 0;
constexpr int Invalid = 1;
constexpr int Usage = 2;
}  // namespace hy3exit

// args without the program name, as the command line gives them: a file
// name is kept as its bytes, which need not be UTF-8. Results go to out,
// findings to err.
int runHy3(const QList<QByteArray>& args, std::ostream& out, std::ostream& err);

// The text of hy3 --help.
QString hy3Help();
