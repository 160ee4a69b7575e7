#pragma once
// "742 --send COMMAND [ARGS]": one call of the running board's interface,
// for scripts and button boxes. The commands:
//   route ROUTE [SECTION]   step-forward  step-back  clear  restore
//   tape-forward  tape-back  tape-stop  backlight off|on1|on2
//   late-night on|off  run-start [SPEED]  run-pause  run-resume  run-stop
//   state
#include "remote/BusCall.h"

#include <QStringList>
#include <utility>
#include <vector>

namespace remote {

// The command's words checked and sent: exit 0 when done (state prints the
// board's state as "key=value" lines), 1 with the reason when the board
// refused, 2 for a command or arguments that are not known, 3 when no
// board runs.
CallOutcome sendCommand(const QString& baseName, const QStringList& words);

// Each command with its arguments and what it does, as the help lists them.
std::vector<std::pair<QString, QString>> sendCommandRows();

}  // namespace remote
