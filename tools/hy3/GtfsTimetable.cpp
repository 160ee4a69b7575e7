/*
 * Reads routes, trips and stop times, and joins them into trips whose stops are in order of
 * sequence. The join goes through an index by trip id: trips.txt fills it, a single pass over
 * stop_times.txt hands each call to its trip, and then each trip is sorted. A fault in a trip or
 * call is kept with its route while reading goes on, so that the other routes stay usable;
 * readTrips, which wants one route, throws it. countTrips is a separate and lighter pass that
 * keeps counts only. Ids and clock times have their own helpers for ordering and conversion.
 */
#include "tools/hy3/GtfsTimetable.h"

#include <algorithm>

namespace {

const QString kRoutes = QStringLiteral("routes.txt");
const QString kTrips = QStringLiteral("trips.txt");
const QString kStopTimes = QStringLiteral("stop_times.txt");
// Bounds on what the tables may give, each far above a real feed, so that
// a table of short records cannot take many times its size in memory.
constexpr size_t kMostRoutes = 100'000;
// This bound and the next count only what is kept: lines of routes not asked for are skipped
// before the check.
constexpr size_t kMostTrips = 1'000'000;
constexpr size_t kMostStopTimes = 5'000'000;

// ASCII digits only, so a sign, a space or a digit of another script fails. Empty text needs its
// own test, since all_of holds for it.
bool isDigits(const QString& text)
{
    return !text.isEmpty() && std::all_of(text.begin(), text.end(), [](QChar c) { return c >= u'0' && c <= u'9'; });
}

QString withoutLeadingZeros(const QString& digits)
{
    // Stops before the last digit, so that "007" gives "7" and "000" gives "0", not an empty text.
    qsizetype i = 0;
    while (i + 1 < digits.size() && digits.at(i) == u'0')
        ++i;
    return digits.sliced(i);
}

QString routeName(const QString& shortName, const QString& longName)
{
    // With one part empty the sum is the other part, without a stray space.
    if (shortName.isEmpty() || longName.isEmpty())
        return shortName + longName;
    return shortName + u' ' + longName;
}

qint64 readSequence(const GtfsCsv& table, int column)
{
    const QString text = table.field(column);
    bool ok = false;
    // Nine digits at most are converted; text that is not even tried leaves ok false, so every bad
    // form ends in the one refusal below. The length counts leading zeros: "0000000001" is
    // refused.
    const qint64 value = isDigits(text) && text.size() <= 9 ? text.toLongLong(&ok) : -1;
    if (!ok)
        table.fail(column, quoted(text) + QStringLiteral(" is not a stop sequence (a whole number from 0)"));
    return value;
}

void sortStops(const GtfsFeed& feed, GtfsTrip& trip)
{
    auto& stops = trip.stops;
    // Lines may come in any order, and gaps are fine: 20, 1, 5 becomes 1, 5, 20. After sorting,
    // equal sequences are neighbours, which is what the search below needs.
    std::stable_sort(stops.begin(), stops.end(),
                     [](const TripStop& a, const TripStop& b) { return a.sequence < b.sequence; });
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

// Gives "2", "10", "A1" in this order, where plain text order would put "10" first.
bool idLess(const QString& a, const QString& b)
{
    // Ids of digits alone come first, by value; every id compares to every
    // other the same way, so that sorting by it is well defined.
    const bool digitsA = isDigits(a);
    const bool digitsB = isDigits(b);
    if (digitsA != digitsB)
        return digitsA;
    // Compared as text and not converted, so ids of any length work without overflow: without
    // leading zeros the longer number is the larger, and at equal length text order is the order
    // by value. "07" and "7" are equal here and fall through to the plain comparison, which puts
    // "07" first and keeps two different ids from counting as equal.
    if (digitsA) {
        const QString sa = withoutLeadingZeros(a);
        const QString sb = withoutLeadingZeros(b);
        if (sa.size() != sb.size())
            return sa.size() < sb.size();
        if (sa != sb)
            return sa < sb;
    }
    return a < b;
}

std::vector<GtfsRoute> readRoutes(const GtfsFeed& feed)
{
    GtfsCsv table = feed.table(kRoutes);
    const int id = table.requiredColumn(QStringLiteral("route_id"));
    const int shortName = table.column(QStringLiteral("route_short_name"));
    const int longName = table.column(QStringLiteral("route_long_name"));
    std::vector<GtfsRoute> routes;
    while (table.next()) {
        // Checked before the route is added, so that the list stops growing at the bound.
        table.checkKept(routes.size(), kMostRoutes, QStringLiteral("routes"));
        const QString routeId = table.field(id);
        if (routeId.isEmpty())
            table.fail(id, QStringLiteral("a route needs an id"));
        // Routes stay in file order, and the line is kept with each.
        routes.push_back({routeId, routeName(table.field(shortName), table.field(longName)), table.line()});
    }
    return routes;
}

GtfsRoute findRoute(const GtfsFeed& feed, const QString& routeId)
{
    const std::vector<GtfsRoute> routes = readRoutes(feed);
    // Ids are matched exactly: "07" does not find "7", although idLess gives them the same value.
    const auto found = std::find_if(routes.begin(), routes.end(), [&](const GtfsRoute& r) { return r.id == routeId; });
    if (found == routes.end())
        refuse(feed.label(kRoutes), QStringLiteral("no route ") + quoted(routeId));
    return *found;
}

// Seconds from the start of the service day, or -1 for text that is no time, empty included.
// "8:05:30" gives 28800 + 300 + 30 = 29130.
int clockSeconds(const QString& text)
{
    const QStringList parts = text.split(u':');
    // Hours have no limit of 24, because a trip running past midnight goes on counting: "25:10:00"
    // is 90600. Three digits at most keep the result well within an int, and isDigits refuses an
    // empty hour such as ":05:00".
    if (parts.size() != 3 || parts[0].size() > 3 || parts[1].size() != 2 || parts[2].size() != 2 ||
        !std::all_of(parts.begin(), parts.end(), isDigits))
        return -1;
    const int minutes = parts[1].toInt();
    const int seconds = parts[2].toInt();
    if (minutes > 59 || seconds > 59)
        return -1;
    return parts[0].toInt() * 3600 + minutes * 60 + seconds;
}

QString clockText(int seconds)
{
    if (seconds < 0)
        return QStringLiteral("-");
    // Seconds are dropped and hours do not wrap at midnight: 29130 shows as "08:05" and 90600 as
    // "25:10".
    return QStringLiteral("%1:%2").arg(seconds / 3600, 2, 10, QChar(u'0')).arg(seconds / 60 % 60, 2, 10, QChar(u'0'));
}

namespace {

// The trips read so far, each route's in an entry of its own; entries
// are found by index, which stays valid while more are added.
struct TripIndex {
    std::vector<RouteTrips> entries;
    QHash<QString, size_t> entryOfRoute;
    struct Place {
        size_t entry = 0;
        size_t trip = 0;
    };
    // Holds one place for a trip id over all routes. Places are indexes because both the entries
    // and the trips inside them move in memory as they grow.
    QHash<QString, Place> byId;
    size_t stopTimes = 0;

    // Makes the route's entry when it is first seen. This may move the entries, so a reference to
    // one taken earlier must not be used after the call.
    size_t entryOf(const QString& routeId)
    {
        const auto found = entryOfRoute.constFind(routeId);
        if (found != entryOfRoute.constEnd())
            return *found;
        entries.emplace_back();
        entryOfRoute.insert(routeId, entries.size() - 1);
        return entries.size() - 1;
    }
};

// First in order of reading, not by line number: a fault in trips.txt comes before one in
// stop_times.txt, and both before a sequence given twice, which shows only after sorting.
void keepFirst(RouteTrips& entry, const GtfsError& e)
{
    if (!entry.error)
        entry.error = e;
}

void readTripRecords(const GtfsFeed& feed, const QSet<QString>* routeIds, TripIndex& index)
{
    GtfsCsv table = feed.table(kTrips);
    const int route = table.requiredColumn(QStringLiteral("route_id"));
    const int id = table.requiredColumn(QStringLiteral("trip_id"));
    const int service = table.column(QStringLiteral("service_id"));
    const int headsign = table.column(QStringLiteral("trip_headsign"));
    const int direction = table.column(QStringLiteral("direction_id"));
    const int pattern = table.column(QStringLiteral("jp_pattern_id"));
    while (table.next()) {
        // Read outside the try below: until the route is known, there is no entry that could hold
        // a fault. A null routeIds means that all routes are wanted.
        const QString routeId = table.field(route);
        if (routeIds && !routeIds->contains(routeId))
            continue;
        table.checkKept(size_t(index.byId.size()), kMostTrips, QStringLiteral("trips"));
        const size_t e = index.entryOf(routeId);
        // Taken only after entryOf, which may have moved the entries.
        RouteTrips& entry = index.entries[e];
        try {
            const QString tripId = table.field(id);
            // Only a repeat on the same route is a fault. That test also makes it valid to look up
            // the earlier trip in this entry's list.
            if (const auto earlier = index.byId.constFind(tripId);
                earlier != index.byId.constEnd() && earlier->entry == e)
                table.fail(id, QStringLiteral("trip %1 is also on line %2")
                                   .arg(quoted(tripId), QString::number(entry.trips[earlier->trip].line)));
            // Read whole before it is indexed: a field refused leaves no trace.
            GtfsTrip trip{tripId,
                          table.field(service),
                          table.field(headsign),
                          table.field(direction),
                          table.field(pattern),
                          table.line(),
                          {}};
            // The size before push_back is the index the new trip will have, so these two lines
            // must stay in this order.
            index.byId.insert(tripId, {e, entry.trips.size()});
            entry.trips.push_back(std::move(trip));
        } catch (const GtfsError& error) {
            keepFirst(entry, error);
        }
    }
}

void readStopTimes(const GtfsFeed& feed, TripIndex& index)
{
    GtfsCsv table = feed.table(kStopTimes);
    const int trip = table.requiredColumn(QStringLiteral("trip_id"));
    const int stop = table.requiredColumn(QStringLiteral("stop_id"));
    const int sequence = table.requiredColumn(QStringLiteral("stop_sequence"));
    const int arrival = table.column(QStringLiteral("arrival_time"));
    const int departure = table.column(QStringLiteral("departure_time"));
    // insert() gives back the element already in the set when there is an equal one, and QString
    // copies share their data; a stop id repeated in thousands of calls thus takes its memory
    // once.
    QSet<QString> texts;  // one copy of each stop id and time for all the calls
    while (table.next()) {
        // The index decides what is kept: calls of trips that were not read, such as those of
        // other routes, are passed over.
        const auto found = index.byId.constFind(table.field(trip));
        if (found == index.byId.constEnd())
            continue;
        table.checkKept(index.stopTimes++, kMostStopTimes, QStringLiteral("stop times"));
        RouteTrips& entry = index.entries[found->entry];
        try {
            // All fields are read before the push_back below, so a refused line leaves no
            // half-filled call in the trip.
            const qint64 at = readSequence(table, sequence);
            const QString stopId = *texts.insert(table.field(stop));
            const QString arrives = *texts.insert(table.field(arrival));
            const QString leaves = *texts.insert(table.field(departure));
            // The departure counts, and the arrival only when the departure is empty. A time that
            // cannot be read becomes -1 and is no fault.
            const int seconds = clockSeconds(leaves.isEmpty() ? arrives : leaves);
            entry.trips[found->trip].stops.push_back({at, stopId, arrives, leaves, seconds, table.line()});
        } catch (const GtfsError& error) {
            keepFirst(entry, error);
        }
    }
}

}  // namespace

QHash<QString, RouteTrips> readTripsOfRoutes(const GtfsFeed& feed, const QSet<QString>* routeIds)
{
    TripIndex index;
    // Has to come before the stop times, which find their trips through the index filled here.
    readTripRecords(feed, routeIds, index);
    // A trip id given twice on one route is refused for that route; across
    // routes the later one takes the stop times.
    if (!index.entries.empty())
        readStopTimes(feed, index);
    QHash<QString, RouteTrips> routes;
    // Each entry belongs to one route and is moved out once; the index must not be used after this
    // loop. A route that was asked for but has no line in trips.txt gets no entry in the result.
    for (auto it = index.entryOfRoute.cbegin(); it != index.entryOfRoute.cend(); ++it) {
        RouteTrips& entry = index.entries[it.value()];
        for (GtfsTrip& t : entry.trips) {
            // Caught for each trip, so that the remaining trips and routes are still sorted.
            try {
                sortStops(feed, t);
            } catch (const GtfsError& error) {
                keepFirst(entry, error);
            }
        }
        routes.insert(it.key(), std::move(entry));
    }
    return routes;
}

std::vector<GtfsTrip> readTrips(const GtfsFeed& feed, const QString& routeId)
{
    const QSet<QString> only{routeId};
    QHash<QString, RouteTrips> routes = readTripsOfRoutes(feed, &only);
    // Makes an empty entry for a route without trips, which then meets the refusal below.
    RouteTrips& entry = routes[routeId];
    // Tested before the empty list: if the route's only trip was refused, that fault is the real
    // cause, not a lack of trips.
    if (entry.error)
        throw *entry.error;
    if (entry.trips.empty())
        refuse(feed.label(kTrips), QStringLiteral("route %1 has no trips").arg(quoted(routeId)));
    // entry is a reference, so without the move the whole list would be copied.
    return std::move(entry.trips);
}

// Repeated trip ids and stop sequences are not checked here, so such a fault in one route does not
// keep the routes from being counted.
QHash<QString, RouteCounts> countTrips(const GtfsFeed& feed)
{
    QHash<QString, QString> routeOfTrip;
    QHash<QString, RouteCounts> counts;
    {
        // The block ends the life of this table before stop_times.txt is opened, so the two are
        // not held together.
        GtfsCsv table = feed.table(kTrips);
        const int route = table.requiredColumn(QStringLiteral("route_id"));
        const int id = table.requiredColumn(QStringLiteral("trip_id"));
        while (table.next()) {
            routeOfTrip.insert(table.field(id), table.field(route));
            ++counts[table.field(route)].trips;
        }
    }
    // Counted for every trip id first, since the lines of a trip need not stand together.
    QHash<QString, int> stopsOfTrip;
    GtfsCsv table = feed.table(kStopTimes);
    const int trip = table.requiredColumn(QStringLiteral("trip_id"));
    while (table.next())
        ++stopsOfTrip[table.field(trip)];
    for (auto it = stopsOfTrip.cbegin(); it != stopsOfTrip.cend(); ++it) {
        // Stop times of a trip that trips.txt does not name belong to no route and are left out.
        const auto route = routeOfTrip.constFind(it.key());
        if (route != routeOfTrip.constEnd()) {
            // The entry exists already, made when the trip was counted. Trips of 12 and 30 stops
            // leave 30, whichever comes first in the hash.
            int& most = counts[*route].mostStops;
            most = std::max(most, it.value());
        }
    }
    return counts;
}
