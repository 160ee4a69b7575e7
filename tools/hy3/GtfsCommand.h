#pragma once
// hy3 from-gtfs: one route of a GTFS-JP feed as the board's fare table
// (N.hy3), its source (N.csv, which hy3 build turns into the same N.hy3)
// and its broadcast data (Ntp.csv); with --all every route and direction of
// the feed so, with routes.csv; or, with --list, the feed's routes and a
// route's trips.
#include <QString>
#include <QStringList>
#include <ostream>

// args: what follows "from-gtfs" on the command line. Returns the exit
// status of hy3 (0, 1 for a refused feed or a file that cannot be
// written, 2 for wrong usage).
int runFromGtfs(const QStringList& args, std::ostream& out, std::ostream& err);

// Whether the words after "from-gtfs" ask for the help: --help or -h in
// the place of an option, not as the value of one.
bool fromGtfsAsksForHelp(const QStringList& args);

// The part of hy3 --help about from-gtfs.
QString fromGtfsHelp();
