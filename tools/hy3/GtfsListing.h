#pragma once
// What a feed offers, for choosing a route and a trip to import.
#include "tools/hy3/GtfsFeed.h"

#include <QString>

// The routes, a line each under a heading: id, trips, the most stops of a
// trip, name.
QString listRoutes(const GtfsFeed& feed);

// The trips of a route, a line each under a heading: id, stops, first and
// last stop; "*" marks the trip taken when none is named.
QString listTrips(const GtfsFeed& feed, const QString& routeId);
