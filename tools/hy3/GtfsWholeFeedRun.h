#pragma once
// hy3 from-gtfs FEED --all -o DIR: every board of the feed written into
// DIR with DIR/routes.csv, a progress line while it works when standard
// error is a terminal, and a summary there at the end.
#include "tools/hy3/GtfsWholeFeed.h"

#include <ostream>

struct WholeFeedRun {
    QString feed;
    QString folder;
    WholeFeedRequest request;
    bool english = false;  // the tape also says the next stop in English
};

// Returns hy3's exit status: 0 when routes.csv is written (whatever it
// says of each board), 1 for a refused feed or a file that cannot be
// written. GtfsError is thrown for the latter.
int runWholeFeed(const WholeFeedRun& run, std::ostream& out, std::ostream& err);
