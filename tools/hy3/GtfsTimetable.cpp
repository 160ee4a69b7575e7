/*
 * Reads routes, trips and stop times into structs and picks the trip to import. readTrips joins
 * trips.txt and stop_times.txt by trip id for one route and sorts and checks each trip's stops,
 * and chooseTrip relies on its result being non-empty. countTrips makes a lighter pass over the
 * same two tables for all routes at once, keeping counts instead of stops.
 */
#include "tools/hy3/GtfsTimetable.h"

#include <algorithm>

namespace {

const QString kRoutes = QStringLiteral("routes.txt");
const QString kTrips = QStringLiteral("trips.txt");
const QString kStopTimes = QStringLiteral("stop_times.txt");

bool isDigits(const QString& text)
{
    // Accepts 0 to 9 only, so no sign, space or full-width digit gets through; empty text is not a
    // number.
    return !text.isEmpty() && std::all_of(text.begin(), text.end(), [](QChar c) { return c >= u'0' && c <= u'9'; });
}

QString withoutLeadingZeros(const QString& digits)
{
    qsizetype i = 0;
    // Stops before the last digit, so "007" gives "7" and "000" gives "0", not an empty string.
    while (i + 1 < digits.size() && digits.at(i) == u'0')
        ++i;
    return digits.sliced(i);
}

QString routeName(const QString& shortName, const QString& longName)
{
    if (shortName.isEmpty() || longName.isEmpty())
        return shortName + longName;
    return shortName + u' ' + longName;
}

qint64 readSequence(const GtfsCsv& table, int column)
{
    const QString text = table.field(column);
    bool ok = false;
    // At most nine digits, up to 999999999, are converted. When the test fails toLongLong is not
    // called and ok stays false, so one check covers both cases.
    const qint64 value = isDigits(text) && text.size() <= 9 ? text.toLongLong(&ok) : -1;
    if (!ok)
        table.fail(column, quoted(text) + QStringLiteral(" is not a stop sequence (a whole number from 0)"));
    return value;
}

void sortStops(const GtfsFeed& feed, GtfsTrip& trip)
{
    auto& stops = trip.stops;
    std::stable_sort(stops.begin(), stops.end(),
                     [](const TripStop& a, const TripStop& b) { return a.sequence < b.sequence; });
    // Equal sequences are neighbours once sorted, so comparing adjacent stops finds a repeat.
    const auto twice = std::adjacent_find(
        stops.begin(), stops.end(), [](const TripStop& a, const TripStop& b) { return a.sequence == b.sequence; });
    if (twice == stops.end())
        return;
    // The sort is stable: of two equal sequences the earlier line comes first.
    const TripStop& earlier = *twice;
    const TripStop& later = *(twice + 1);
    refuse(feed.label(kStopTimes),
           fieldPlace(later.line, QStringLiteral("stop_sequence")) +
               QStringLiteral(": trip %1 has stop_sequence %2 twice (also on line %3)")
                   .arg(quoted(trip.id), QString::number(later.sequence), QString::number(earlier.line)));
}

}  // namespace

bool idLess(const QString& a, const QString& b)
{
    if (isDigits(a) && isDigits(b)) {
        const QString sa = withoutLeadingZeros(a);
        const QString sb = withoutLeadingZeros(b);
        // Without leading zeros the longer number is the larger, so "9" comes before "10".
        // Comparing text this way cannot overflow, however long the id.
        if (sa.size() != sb.size())
            return sa.size() < sb.size();
        if (sa != sb)
            return sa < sb;
    }
    // Also reached by numbers equal in value: "07" and "7" are ordered as text, "07" first.
    return a < b;
}

std::vector<GtfsRoute> readRoutes(const GtfsFeed& feed)
{
    GtfsCsv table = feed.table(kRoutes);
    const int id = table.requiredColumn(QStringLiteral("route_id"));
    const int shortName = table.column(QStringLiteral("route_short_name"));
    const int longName = table.column(QStringLiteral("route_long_name"));
    std::vector<GtfsRoute> routes;
    while (table.next())
        routes.push_back({table.field(id), routeName(table.field(shortName), table.field(longName)), table.line()});
    return routes;
}

GtfsRoute findRoute(const GtfsFeed& feed, const QString& routeId)
{
    const std::vector<GtfsRoute> routes = readRoutes(feed);
    const auto found = std::find_if(routes.begin(), routes.end(), [&](const GtfsRoute& r) { return r.id == routeId; });
    if (found == routes.end())
        refuse(feed.label(kRoutes), QStringLiteral("no route ") + quoted(routeId));
    return *found;
}

std::vector<GtfsTrip> readTrips(const GtfsFeed& feed, const QString& routeId)
{
    std::vector<GtfsTrip> trips;
    // Holds indices, not pointers, because trips may reallocate as it grows.
    QHash<QString, size_t> byId;
    {
        // The inner block releases trips.txt before stop_times.txt is loaded, as each table is
        // held whole in memory.
        GtfsCsv table = feed.table(kTrips);
        const int route = table.requiredColumn(QStringLiteral("route_id"));
        const int id = table.requiredColumn(QStringLiteral("trip_id"));
        while (table.next()) {
            if (table.field(route) != routeId)
                continue;
            const QString tripId = table.field(id);
            if (byId.contains(tripId))
                table.fail(id, QStringLiteral("trip %1 is also on line %2")
                                   .arg(quoted(tripId), QString::number(trips[byId.value(tripId)].line)));
            byId.insert(tripId, trips.size());
            trips.push_back({tripId, table.line(), {}});
        }
    }
    if (trips.empty())
        refuse(feed.label(kTrips), QStringLiteral("route %1 has no trips").arg(quoted(routeId)));
    GtfsCsv table = feed.table(kStopTimes);
    const int trip = table.requiredColumn(QStringLiteral("trip_id"));
    const int stop = table.requiredColumn(QStringLiteral("stop_id"));
    const int sequence = table.requiredColumn(QStringLiteral("stop_sequence"));
    while (table.next()) {
        const auto found = byId.constFind(table.field(trip));
        if (found == byId.constEnd())
            continue;
        // Rows are added in file order and sorted by sortStops below. A trip without rows here
        // keeps an empty list and is not refused at this point.
        trips[*found].stops.push_back({readSequence(table, sequence), table.field(stop), table.line()});
    }
    for (GtfsTrip& t : trips)
        sortStops(feed, t);
    return trips;
}

const GtfsTrip& chooseTrip(const GtfsFeed& feed, const std::vector<GtfsTrip>& trips, const QString& routeId,
                           const QString& tripId)
{
    if (!tripId.isEmpty()) {
        const auto found = std::find_if(trips.begin(), trips.end(), [&](const GtfsTrip& t) { return t.id == tripId; });
        if (found == trips.end())
            refuse(feed.label(kTrips), QStringLiteral("no trip %1 on route %2").arg(quoted(tripId), quoted(routeId)));
        return *found;
    }
    // The size test is reversed, so the minimum is the trip with the most stops. Of trips "10" and
    // "9" with 20 stops each, idLess picks "9". An empty trips would dereference the end iterator;
    // readTrips refuses that case beforehand.
    return *std::min_element(trips.begin(), trips.end(), [](const GtfsTrip& a, const GtfsTrip& b) {
        if (a.stops.size() != b.stops.size())
            return a.stops.size() > b.stops.size();
        return idLess(a.id, b.id);
    });
}

// Counts rows without the checks of readTrips, so a repeated trip_id or stop_sequence does not end
// the listing of routes.
QHash<QString, RouteCounts> countTrips(const GtfsFeed& feed)
{
    QHash<QString, QString> routeOfTrip;
    QHash<QString, RouteCounts> counts;
    {
        GtfsCsv table = feed.table(kTrips);
        const int route = table.requiredColumn(QStringLiteral("route_id"));
        const int id = table.requiredColumn(QStringLiteral("trip_id"));
        while (table.next()) {
            routeOfTrip.insert(table.field(id), table.field(route));
            ++counts[table.field(route)].trips;
        }
    }
    QHash<QString, int> stopsOfTrip;
    GtfsCsv table = feed.table(kStopTimes);
    const int trip = table.requiredColumn(QStringLiteral("trip_id"));
    while (table.next())
        ++stopsOfTrip[table.field(trip)];
    for (auto it = stopsOfTrip.cbegin(); it != stopsOfTrip.cend(); ++it) {
        const auto route = routeOfTrip.constFind(it.key());
        // Stop times of a trip that trips.txt lacks count for no route. For the others the entry
        // in counts exists already from the trip count.
        if (route != routeOfTrip.constEnd()) {
            int& most = counts[*route].mostStops;
            most = std::max(most, it.value());
        }
    }
    return counts;
}
