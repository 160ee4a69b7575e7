#pragma once
// The tables of a feed read once for the routes to import: their trips
// with their stop times, the stops they call at with their readings, the
// fare rules and prices, and the calendar when a date chooses the trips.
// Importing every route of a feed reads each table once instead of once a
// route. A fault that concerns one route, trip, stop or fare is kept with
// it and refuses only the routes it touches; a fault of a whole table (a
// missing column, a broken record) refuses the feed.
#include "tools/hy3/GtfsCalendar.h"
#include "tools/hy3/GtfsFares.h"
#include "tools/hy3/GtfsStops.h"
#include "tools/hy3/GtfsTimetable.h"

#include <optional>

class GtfsFeedData {
public:
    // routeIds null: every route of routes.txt. withCalendar reads
    // calendar.txt and calendar_dates.txt too.
    GtfsFeedData(const GtfsFeed& feed, const QSet<QString>* routeIds, bool withCalendar);

    const GtfsFeed& feed() const { return feed_; }
    // The routes asked for that routes.txt has, in its order.
    const std::vector<GtfsRoute>& routes() const { return routes_; }
    // The trips of a route (none for a route without trips).
    const RouteTrips& tripsOf(const QString& routeId) const;
    const GtfsStops& stops() const { return stops_; }
    const QHash<QString, StopReading>& readings() const { return readings_; }
    const GtfsFareTables& fares() const { return fares_; }
    // Null unless read withCalendar.
    const ServiceCalendar* calendar() const { return calendar_ ? &*calendar_ : nullptr; }

private:
    const GtfsFeed& feed_;
    std::vector<GtfsRoute> routes_;
    QHash<QString, RouteTrips> trips_;
    GtfsStops stops_;
    QHash<QString, StopReading> readings_;
    GtfsFareTables fares_;
    std::optional<ServiceCalendar> calendar_;
};
