#pragma once
// The files of one board imported from a feed: N.hy3 (the fare table),
// N.csv (its source, which hy3 build turns into the same N.hy3), Ntp.csv
// (the tape's broadcast data, with English when asked), Ntt.csv (the
// trip's times, when it gives them all) and the folder's readings.csv with
// the readings of the board's stops. Every file made for a board is made
// here, so that a new kind of output is one more entry of boardFiles().
#include "tools/hy3/GtfsImport.h"
#include "tools/hy3/OutputFiles.h"

#include <vector>

struct BoardPlace {
    QString folder;
    int number = 0;        // the board's route number, which names its files
    QString feedName;      // for the comment of N.csv
    bool english = false;  // the tape also says the next stop in English
};

struct BoardFiles {
    std::vector<OutputFile> files;
    QStringList warnings;  // "<file>: warning: ...", of an output left out or short
    QString notes;         // what the outputs tell, a line each
};

// feed names the tables in warnings. Refused (GtfsError) when the folder's
// readings.csv cannot be added to.
BoardFiles boardFiles(const GtfsFeed& feed, const BoardPlace& place, const ImportedRoute& route);
