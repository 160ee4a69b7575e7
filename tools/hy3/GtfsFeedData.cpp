/*
 * Loads the tables for a set of routes in one pass, each step narrowing the next: the trips decide
 * which stops are read, and the stops decide which readings.
 */
#include "tools/hy3/GtfsFeedData.h"

namespace {

std::vector<GtfsRoute> routesAskedFor(const GtfsFeed& feed, const QSet<QString>* routeIds)
{
    std::vector<GtfsRoute> routes = readRoutes(feed);
    if (routeIds)
        std::erase_if(routes, [&](const GtfsRoute& r) { return !routeIds->contains(r.id); });
    return routes;
}

QSet<QString> calledStops(const QHash<QString, RouteTrips>& trips)
{
    QSet<QString> ids;
    for (const RouteTrips& route : trips) {
        for (const GtfsTrip& trip : route.trips) {
            for (const TripStop& call : trip.stops)
                ids.insert(call.stopId);
        }
    }
    return ids;
}

}  // namespace

// Members are initialised in the order the class declares them, so trips_ must stay before stops_,
// and stops_ before readings_. The feed is held by reference and must outlive this object.
GtfsFeedData::GtfsFeedData(const GtfsFeed& feed, const QSet<QString>* routeIds, bool withCalendar)
    : feed_(feed),
      routes_(routesAskedFor(feed, routeIds)),
      trips_(readTripsOfRoutes(feed, routeIds)),
      stops_(readStops(feed, calledStops(trips_))),
      readings_(readReadings(feed, stops_)),
      fares_(feed, routeIds)
{
    if (withCalendar)
        calendar_.emplace(feed);
}

const RouteTrips& GtfsFeedData::tripsOf(const QString& routeId) const
{
    // Static, so that the reference returned for a route without trips stays valid.
    static const RouteTrips kNone;
    const auto found = trips_.constFind(routeId);
    return found == trips_.constEnd() ? kNone : *found;
}
