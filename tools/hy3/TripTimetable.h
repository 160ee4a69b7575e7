#pragma once
// The imported trip's times as the board's timetable, Ntt.csv beside N.hy3:
// UTF-8, the header "stop,arrival,departure", then one line per stop in the
// board's order with its name and its arrival and departure times as
// stop_times.txt gives them (past midnight, hours beyond 24). The board's
// timetable run needs every time, so a trip that leaves any out (a stop
// that is no timepoint) gets no timetable, only a warning.
#include "tools/hy3/GtfsFeed.h"
#include "tools/hy3/GtfsImport.h"
#include "tools/hy3/OutputFiles.h"

#include <optional>

struct TripTimetable {
    std::optional<OutputFile> file;  // none when the trip lacks a time
    QString warning;                 // "<feed>/stop_times.txt: warning: ..." when it does
};

// The timetable of the imported route's trip, to be written at path.
TripTimetable tripTimetable(const GtfsFeed& feed, const ImportedRoute& route, const QString& path);
