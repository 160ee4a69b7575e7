#pragma once
// One trip of a route of a GTFS feed as the board's fare table and the
// tape's spoken stop names. Ticket k is issued at stop k, so the record of
// stop j holds in cell k < j the fare from stop k to stop j, and 0 (a dark
// cell) for tickets not yet issued; a trip of more than 72 stops fills the
// 72 cells, and more than 301 stops do not fit a fare table.
#include "core/StopRecord.h"
#include "tools/hy3/GtfsFeedData.h"
#include "tools/hy3/GtfsTripChoice.h"

#include <QStringList>
#include <vector>

struct ImportRequest {
    QString routeId;
    QString tripId;                // empty: the trip chosen by trip
    TripFilter trip;               // without tripId; empty: the trip with the most stops
    bool missingFareZero = false;  // a pair without a fare shows 0 instead of being refused
    bool duplicateLowest = false;  // a pair with two prices takes the lowest instead of being refused
};

struct ImportedRoute {
    GtfsRoute route;
    QString tripId;
    GtfsTrip trip;  // the trip taken, with its stop times
    std::vector<StopRecord> stops;
    QStringList stopIds;  // of the stops in order
    QStringList spoken;   // each stop's name as the tape says it: its reading, else the name
    int lowestFare = 0;   // over the cells that found a fare; 0 when none did
    int highestFare = 0;
    QStringList warnings;  // each "<file>: warning: ..."
};

// Refused (GtfsError) for anything the board's files cannot hold or the
// feed does not give. Reads the tables of the feed for this route.
ImportedRoute importRoute(const GtfsFeed& feed, const ImportRequest& request);

// The same from tables already read (which must hold the route, and the
// calendar when the request has a date).
ImportedRoute importRoute(const GtfsFeedData& data, const ImportRequest& request);
