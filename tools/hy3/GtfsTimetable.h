#pragma once
// Routes, trips and the stops of trips, from routes.txt, trips.txt and
// stop_times.txt of a feed.
#include "tools/hy3/GtfsFeed.h"

#include <QHash>
#include <QSet>
#include <QString>
#include <optional>
#include <vector>

struct GtfsRoute {
    QString id;
    QString name;  // short and long name, as the feed gives them
    int line = 0;  // in routes.txt
};

struct TripStop {
    qint64 sequence = 0;
    QString stopId;
    QString arrivalTime;  // arrival_time and departure_time as the feed writes them
    QString departureTime;
    int departure = -1;  // seconds after midnight (past 24 hours for late trips); -1 when not given
    int line = 0;        // in stop_times.txt
};

struct GtfsTrip {
    QString id;
    QString serviceId;
    QString headsign;
    QString direction;            // direction_id: "", "0" or "1"
    QString pattern;              // jp_pattern_id of GTFS-JP
    int line = 0;                 // in trips.txt
    std::vector<TripStop> stops;  // in stop_sequence order

    // When the trip leaves its first stop, or -1.
    int firstDeparture() const { return stops.empty() ? -1 : stops.front().departure; }
};

// The trips of a route, or the first refusal among them: a trip given
// twice, a stop_sequence that is not a number or repeats.
struct RouteTrips {
    std::vector<GtfsTrip> trips;
    std::optional<GtfsError> error;
};

// The trips of the routes named in routeIds, or of every route when it is
// null, by route id, each route's trips in file order. A fault of one
// route's trips is kept with that route, so that the others can be read.
QHash<QString, RouteTrips> readTripsOfRoutes(const GtfsFeed& feed, const QSet<QString>* routeIds);

// Every route, in file order; a route without an id is refused, and so
// are more than 100,000 routes (no real feed has as many, and a table of
// short rows could otherwise take many times its size in memory).
std::vector<GtfsRoute> readRoutes(const GtfsFeed& feed);

// The route with this id; refused when routes.txt has none.
GtfsRoute findRoute(const GtfsFeed& feed, const QString& routeId);

// The trips of a route in file order, each with its stops; refused when
// the route has no trips or a stop_sequence is not a number or repeats.
std::vector<GtfsTrip> readTrips(const GtfsFeed& feed, const QString& routeId);

// Trips of every route and the most stops of one of them, for a listing.
struct RouteCounts {
    int trips = 0;
    int mostStops = 0;
};
QHash<QString, RouteCounts> countTrips(const GtfsFeed& feed);

// "07:05:00" (hours past 24 for trips after midnight) as seconds after
// midnight, or -1 for anything else.
int clockSeconds(const QString& text);
// Seconds after midnight as "07:05", or "-" for -1.
QString clockText(int seconds);

// Ids ordered as people read them: numbers by value first, then the others
// as text.
bool idLess(const QString& a, const QString& b);
