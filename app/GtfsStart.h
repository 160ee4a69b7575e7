#pragma once
// The command line's --gtfs: the route it names is imported from its feed
// before the board starts, as the control panel's オープンデータから路線を読み込む...
// would import it, into the user's routes folder of that feed.
#include "app/CommandLine.h"

struct GtfsStartResult {
    QString fault;         // why the route was not imported; empty when it was
    QStringList warnings;  // of the import
};

// Imports request.gtfs's route (the board of its direction, or of its first
// direction) and makes the request read that folder for fares and the tape
// and set the route's number. The request is left as it was when the
// import is refused.
GtfsStartResult importGtfsStart(RunRequest& request);
