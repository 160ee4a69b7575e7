#pragma once
// The 4sp command line: check and render of ticket plug-ins (.4sp).
// Exit status 0 when all is well (warnings may be shown), 1 for a file that
// is not a valid plug-in or an output that cannot be written, 2 for wrong
// usage. Needs a QGuiApplication.
#include <QStringList>
#include <ostream>

namespace fourspexit {
constexpr int Ok = 0;
constexpr int Invalid = 1;
constexpr int Usage = 2;
}  // namespace fourspexit

// args without the program name; results go to out, findings to err.
int run4sp(const QStringList& args, std::ostream& out, std::ostream& err);

// The text of 4sp --help.
QString fourSpHelp();
