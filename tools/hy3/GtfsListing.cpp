/*
 * Builds the plain-text tables of a feed's routes and of one route's trips. Both functions read
 * their data before writing a line, because the width of the first column depends on the longest
 * id, and then send heading and rows through the same helper so that they line up. The trip table
 * also asks chooseTrip, with an empty filter, which trip would be taken, and looks up the names of
 * the end stops. A refusal by any of the readers passes through to the caller, so no partial table
 * is returned.
 */
#include "tools/hy3/GtfsListing.h"

#include "tools/hy3/GtfsStops.h"
#include "tools/hy3/GtfsTripChoice.h"

#include <algorithm>

namespace {

// Columns of text: the first left-aligned, numbers right-aligned, the last
// (a name, of any width) as it is.
QString row(const QString& id, int idWidth, const QStringList& numbers, const QString& rest)
{
    // Padding does not cut: an id or number wider than its column stays whole and pushes the rest
    // of its line to the right.
    QString line = id.leftJustified(idWidth);
    for (const QString& n : numbers)
        line += QStringLiteral("  ") + n.rightJustified(5);
    return line + QStringLiteral("  ") + rest + u'\n';
}

}  // namespace

QString listRoutes(const GtfsFeed& feed)
{
    const std::vector<GtfsRoute> routes = readRoutes(feed);
    const QHash<QString, RouteCounts> counts = countTrips(feed);
    // The length of the heading "route", so that the column is not narrower than its heading when
    // the ids are short.
    qsizetype width = 5;
    for (const GtfsRoute& r : routes)
        width = std::max(width, r.id.size());
    QString text = row(QStringLiteral("route"), int(width), {QStringLiteral("trips"), QStringLiteral("stops")},
                       QStringLiteral("name"));
    for (const GtfsRoute& r : routes) {
        // A route without trips has no entry in counts; value() then gives a default one.
        const RouteCounts c = counts.value(r.id);
        text += row(r.id, int(width), {QString::number(c.trips), QString::number(c.mostStops)}, r.name);
    }
    return text;
}

QString listTrips(const GtfsFeed& feed, const QString& routeId)
{
    // Looked up before the trips, so that an unknown id is refused as such and not as a route
    // without trips.
    const GtfsRoute route = findRoute(feed, routeId);
    const std::vector<GtfsTrip> trips = readTrips(feed, routeId);
    // The mark below compares addresses, so taken has to refer to an element of trips, and trips
    // must not be changed while it is in use.
    const GtfsTrip& taken = chooseTrip(feed, trips, routeId, {});
    std::vector<TripStop> ends;
    qsizetype width = 4;
    for (const GtfsTrip& t : trips) {
        // The 2 is room for the mark before the id: an id of 7 characters needs a column of 9.
        width = std::max(width, t.id.size() + 2);
        // A trip without stop times has no first or last stop to look up.
        if (!t.stops.empty())
            ends.insert(ends.end(), {t.stops.front(), t.stops.back()});
    }
    // Refuses when an end stop is missing or faulty, so the lookups by id below find their stops.
    const GtfsStops stops = readStops(feed, ends);
    QString text = QStringLiteral("route ") + route.id + u' ' + route.name + QStringLiteral(": ") +
                   QString::number(trips.size()) + QStringLiteral(" trip(s); * the trip taken without --trip\n");
    const auto columns = [](const QString& direction, const QString& departs, const QString& pattern,
                            const QString& headsign, const QString& fromTo) {
        return direction.leftJustified(3) + u' ' + departs.rightJustified(6) + QStringLiteral("  ") +
               pattern.leftJustified(8) + u' ' + headsign.leftJustified(10) + u' ' + fromTo;
    };
    text += row(QStringLiteral("trip"), int(width), {QStringLiteral("stops")},
                columns(QStringLiteral("dir"), QStringLiteral("leaves"), QStringLiteral("pattern"),
                        QStringLiteral("headsign"), QStringLiteral("from - to")));
    for (const GtfsTrip& t : trips) {
        // Two spaces stand in for the mark so that the ids stay aligned.
        const QString mark = &t == &taken ? QStringLiteral("* ") : QStringLiteral("  ");
        const QString fromTo = t.stops.empty() ? QString()
                                               : stops.byId[t.stops.front().stopId].name + QStringLiteral(" - ") +
                                                     stops.byId[t.stops.back().stopId].name;
        text += row(mark + t.id, int(width), {QString::number(t.stops.size())},
                    columns(t.direction.isEmpty() ? QStringLiteral("-") : t.direction, clockText(t.firstDeparture()),
                            t.pattern.isEmpty() ? QStringLiteral("-") : t.pattern, t.headsign, fromTo));
    }
    return text;
}
