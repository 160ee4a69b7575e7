#pragma once
// One board per user and settings file: the first start of a board owns
// its name on the session bus (BusNames.h) and serves the control
// interface; a later start of the same board finds the name taken and hands
// its command line over. Without a session bus the board runs all the
// same, without the interface.
#include "remote/BusCall.h"
#include "remote/BusInterface.h"

#include <QString>
#include <QStringList>

class ControlPanel;

namespace remote {

enum class Claim { Claimed, Taken, NoBus };
// Asks the session bus for the board's name, without queueing for it.
Claim claimBoardName(const QString& baseName);

// The base name of another board beside a running one ("742-2", "742-3",
// ...): the first whose bus name could be claimed (it is then claimed);
// "742-2" when there is no bus to ask.
QString claimNewInstanceName(const QString& baseName);

// The timetable run's entries in the panel's context menu and, when the
// board's name is claimed, the interface on the bus.
void installRemote(ControlPanel& panel, Claim claim, CommandLineHandler handover);

// Hands a command line to the running board of a base name.
CallOutcome handOverCommandLine(const QString& baseName, const QStringList& arguments);

}  // namespace remote
