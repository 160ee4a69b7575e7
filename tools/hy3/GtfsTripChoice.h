#pragma once
// Choosing the trip of a route that becomes the board: by its id, or by
// what a rider knows of it (direction, headsign, stop pattern, the date it
// runs, when it leaves), else the trip with the most stops.
#include "tools/hy3/GtfsCalendar.h"
#include "tools/hy3/GtfsTimetable.h"

#include <QDate>
#include <optional>

struct TripFilter {
    std::optional<QString> direction;  // direction_id
    std::optional<QString> headsign;   // trip_headsign, whole
    std::optional<QString> pattern;    // jp_pattern_id
    QDate date;                        // runs on it by the calendar; invalid: any day
    int departure = -1;                // the first trip leaving at or after it (seconds); -1: none

    bool any() const { return direction || headsign || pattern || date.isValid() || departure >= 0; }
    // As the options that give it: "--direction 1 --date 20250401".
    QString describe() const;
};

// The trips of trips that the filter's direction, headsign, pattern and
// date keep, in their order. calendar is needed when the filter has a date.
std::vector<const GtfsTrip*> matchingTrips(const std::vector<GtfsTrip>& trips, const TripFilter& filter,
                                           const ServiceCalendar* calendar);

// The trip with tripId; without one, of the trips the filter keeps, the
// first to leave at or after its departure, or with no departure the one
// with the most stops (the lowest id among equals). Refused when no trip
// is left, naming the route and the filter.
const GtfsTrip& chooseTrip(const GtfsFeed& feed, const std::vector<GtfsTrip>& trips, const QString& routeId,
                           const QString& tripId, const TripFilter& filter = {},
                           const ServiceCalendar* calendar = nullptr);
