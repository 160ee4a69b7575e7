#pragma once
// Routes, trips and the stops of trips, from routes.txt, trips.txt and
// stop_times.txt of a feed.
#include "tools/hy3/GtfsFeed.h"

#include <QHash>
#include <QString>
#include <vector>

struct GtfsRoute {
    QString id;
    QString name;  // short and long name, as the feed gives them
    int line = 0;  // in routes.txt
};

struct TripStop {
    qint64 sequence = 0;
    QString stopId;
    int line = 0;  // in stop_times.txt
};

struct GtfsTrip {
    QString id;
    int line = 0;                 // in trips.txt
    std::vector<TripStop> stops;  // in stop_sequence order
};

// Every route, in file order.
std::vector<GtfsRoute> readRoutes(const GtfsFeed& feed);

// The route with this id; refused when routes.txt has none.
GtfsRoute findRoute(const GtfsFeed& feed, const QString& routeId);

// The trips of a route in file order, each with its stops; refused when
// the route has no trips or a stop_sequence is not a number or repeats.
std::vector<GtfsTrip> readTrips(const GtfsFeed& feed, const QString& routeId);

// The trip with this id, or without one the trip with the most stops (the
// lowest id among equals); refused when the route has no such trip.
const GtfsTrip& chooseTrip(const GtfsFeed& feed, const std::vector<GtfsTrip>& trips, const QString& routeId,
                           const QString& tripId);

// Trips of every route and the most stops of one of them, for a listing.
struct RouteCounts {
    int trips = 0;
    int mostStops = 0;
};
QHash<QString, RouteCounts> countTrips(const GtfsFeed& feed);

// Ids ordered as people read them: numbers by value, others as text.
bool idLess(const QString& a, const QString& b);
