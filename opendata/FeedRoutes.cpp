/*
 * Lists the boards a GTFS feed can make and imports a chosen one as files. routes() joins the
 * feed's routes with one summary per trip, groups the trips by route and direction, lets the
 * fullest trip stand for each group, and hands out the numbers last. importInto() takes one of
 * those entries and relies on the number and trip id set there. Both work inside
 * refusingGtfsErrors, which turns the library's GtfsError into a FeedRefusal.
 */
#include "opendata/FeedRoutes.h"

#include "tools/hy3/GtfsBoardFiles.h"
#include "tools/hy3/GtfsFeed.h"
#include "tools/hy3/GtfsFeedData.h"
#include "tools/hy3/GtfsImport.h"
#include "tools/hy3/GtfsTimetable.h"
#include "tools/hy3/OutputFiles.h"

#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <QSet>
#include <algorithm>
#include <map>
#include <new>

namespace {

constexpr int kHighestNumber = 99999;

// What the listing needs of a trip: trips.txt's fields and, from
// stop_times.txt, its stop count and when it leaves its first stop.
struct TripSummary {
    QString id;
    QString routeId;
    int direction = -1;
    QString headsign;
    int stops = 0;
    // The lowest stop_sequence met so far, -1 until a usable one is read.
    qint64 firstSequence = -1;
    QString departure;  // at the stop of firstSequence, "HH:MM:SS" as the feed writes it
};

// A refusal names the table without the feed's path, which the program
// shows beside it already: "stops.txt: error: ...". A feed too large for
// the memory is refused too, not the end of the program.
template <typename Call>
auto refusingGtfsErrors(const QString& feedPath, Call call)
{
    try {
        return call();
    } catch (const GtfsError& e) {
        const QString text = e.text();
        // The slash makes the cut end at a whole folder name: for the feed /data/a,
        // "/data/a/stops.txt: error" becomes "stops.txt: error", while a text about /data/ab stays
        // whole.
        const QString inFeed = feedPath.endsWith(u'/') ? feedPath : feedPath + u'/';
        throw FeedRefusal{text.startsWith(inFeed) ? text.sliced(inFeed.size()) : text};
    } catch (const std::bad_alloc&) {
        throw FeedRefusal{QStringLiteral("フィードが大きすぎて、メモリに収まりません")};
    }
}

bool isDigits(const QString& text)
{
    return !text.isEmpty() && std::all_of(text.begin(), text.end(), [](QChar c) { return c >= u'0' && c <= u'9'; });
}

// The route number an id names as the board enters it, or 0.
int boardNumber(const QString& id)
{
    // Nine digits always fit an int, so toInt cannot overflow. "0042" gives 42; "123456" is above
    // the limit and gives 0, as do "A7" and an empty id.
    const int value = isDigits(id) && id.size() <= 9 ? id.toInt() : 0;
    return value <= kHighestNumber ? value : 0;
}

int directionOf(const QString& text)
{
    if (text == u"0")
        return 0;
    if (text == u"1")
        return 1;
    return -1;
}

std::vector<TripSummary> readTripSummaries(const GtfsFeed& feed)
{
    std::vector<TripSummary> trips;
    // Holds positions instead of pointers, because trips moves its elements as it grows.
    QHash<QString, size_t> byId;
    {
        GtfsCsv table = feed.table(QStringLiteral("trips.txt"));
        const int route = table.requiredColumn(QStringLiteral("route_id"));
        const int id = table.requiredColumn(QStringLiteral("trip_id"));
        const int direction = table.column(QStringLiteral("direction_id"));
        const int headsign = table.column(QStringLiteral("trip_headsign"));
        while (table.next()) {
            byId.insert(table.field(id), trips.size());
            TripSummary trip;
            trip.id = table.field(id);
            trip.routeId = table.field(route);
            trip.direction = directionOf(table.field(direction));
            trip.headsign = table.field(headsign);
            trips.push_back(std::move(trip));
        }
    }
    GtfsCsv table = feed.table(QStringLiteral("stop_times.txt"));
    const int trip = table.requiredColumn(QStringLiteral("trip_id"));
    const int sequence = table.requiredColumn(QStringLiteral("stop_sequence"));
    const int departure = table.column(QStringLiteral("departure_time"));
    const int arrival = table.column(QStringLiteral("arrival_time"));
    while (table.next()) {
        const auto found = byId.constFind(table.field(trip));
        if (found == byId.constEnd())
            continue;
        TripSummary& t = trips[*found];
        ++t.stops;
        // A sequence that is no number is the import's to refuse; here it
        // only leaves the departure unknown.
        const QString sequenceText = table.field(sequence);
        const qint64 at = isDigits(sequenceText) && sequenceText.size() <= 9 ? sequenceText.toLongLong() : -1;
        // The rows of a trip may come in any order: with sequences 5, 2, 9 the departure is taken
        // at 5, replaced at 2 and kept at 9.
        if (at >= 0 && (t.firstSequence < 0 || at < t.firstSequence)) {
            t.firstSequence = at;
            const QString time = table.field(departure);
            t.departure = time.isEmpty() ? table.field(arrival) : time;
        }
    }
    return trips;
}

// "7:05:00" and "07:05:00" as "07:05"; anything else as nothing.
QString hoursAndMinutes(const QString& time)
{
    const QStringList parts = time.split(u':');
    // The hour has no upper limit of 24, so "25:10:00" gives "25:10". The seconds must be present
    // but are not looked at.
    if (parts.size() != 3 || !isDigits(parts[0]) || parts[0].size() > 2 || !isDigits(parts[1]) || parts[1].size() != 2)
        return {};
    return parts[0].rightJustified(2, u'0') + u':' + parts[1];
}

// Orders the fuller trip first, so min_element finds the one with the most stops. The id decides
// between equals, which keeps the choice independent of the order in trips.txt.
bool moreStops(const TripSummary* a, const TripSummary* b)
{
    if (a->stops != b->stops)
        return a->stops > b->stops;
    return idLess(a->id, b->id);
}

FeedRoute boardOf(const GtfsRoute& route, int direction, const std::vector<const TripSummary*>& trips)
{
    // Needs at least one trip, or this would read past the end; routes() makes a group only when
    // it has a trip to put into it.
    const TripSummary* taken = *std::min_element(trips.begin(), trips.end(), moreStops);
    QString earliest;
    for (const TripSummary* t : trips) {
        const QString time = hoursAndMinutes(t->departure);
        // Comparing text is enough because the hour is padded: "07:05" sorts before "10:00", where
        // "7:05" would sort after it.
        if (!time.isEmpty() && (earliest.isEmpty() || time < earliest))
            earliest = time;
    }
    return {0, route.id, direction, taken->id, route.name, taken->headsign, taken->stops, earliest};
}

// Route ids that are board numbers keep them; then the others count up
// from the first free number.
void giveNumbers(std::vector<FeedRoute>& boards)
{
    QSet<int> taken;
    std::vector<FeedRoute*> unnumbered;
    for (FeedRoute& b : boards) {
        const int own = boardNumber(b.routeId);
        // Every own number is claimed before any is handed out: the ids "A", "1000" and "12"
        // become 1001, 1000 and 12. A route's second direction finds its number taken and joins
        // the unnumbered.
        if (own > 0 && !taken.contains(own)) {
            b.number = own;
            taken.insert(own);
        } else {
            unnumbered.push_back(&b);
        }
    }
    int next = OpenFeed::kFirstFreeNumber;
    for (FeedRoute* b : unnumbered) {
        while (taken.contains(next))
            ++next;
        b->number = next <= kHighestNumber ? next : 0;
        // Marking next as taken is what makes the loop above step on for the following board.
        taken.insert(next);
    }
}

}  // namespace

// path_ is declared before feed_ in the class, so it is already set when opening the feed fails
// and the refusal needs it.
OpenFeed::OpenFeed(const QString& path)
    : path_(path), feed_(refusingGtfsErrors(path_, [&] { return std::make_unique<GtfsFeed>(path); }))
{}

// Defined here because deleting through the unique_ptr members needs the full types, which the
// header only declares.
OpenFeed::~OpenFeed() = default;

std::vector<FeedRoute> OpenFeed::routes() const
{
    return refusingGtfsErrors(path_, [&] {
        const std::vector<GtfsRoute> routes = readRoutes(*feed_);
        const std::vector<TripSummary> trips = readTripSummaries(*feed_);
        // The pointers lead into trips, which must stay unchanged while they are in use. The inner
        // map sorts the directions: -1, 0, 1.
        QHash<QString, std::map<int, std::vector<const TripSummary*>>> byRoute;
        for (const TripSummary& t : trips)
            byRoute[t.routeId][t.direction].push_back(&t);
        std::vector<FeedRoute> boards;
        for (const GtfsRoute& r : routes) {
            for (const auto& [direction, ofDirection] : byRoute.value(r.id))
                boards.push_back(boardOf(r, direction, ofDirection));
            byRoute.remove(r.id);  // a route listed twice makes its boards once
        }
        giveNumbers(boards);
        return boards;
    });
}

QStringList OpenFeed::importInto(const FeedRoute& route, const QString& folder, const FareChoices& choices) const
{
    if (route.number == 0)
        throw FeedRefusal{QStringLiteral("路線 %1 に付ける系統番号（1～99999）が残っていません").arg(route.routeId)};
    return refusingGtfsErrors(path_, [&] {
        ImportRequest request;
        request.routeId = route.routeId;
        request.tripId = route.tripId;
        request.missingFareZero = choices.missingFareZero;
        request.duplicateLowest = choices.duplicateLowest;
        // If reading the tables throws, tables_ stays empty and the next import reads them again.
        if (!tables_)
            tables_ = std::make_unique<GtfsFeedData>(*feed_, nullptr, false);
        const ImportedRoute imported = importRoute(*tables_, request);
        const BoardFiles board =
            boardFiles(*feed_, {folder, route.number, QFileInfo(QDir::cleanPath(path_)).fileName()}, imported);
        // Reached only after the import and the making of the files have both succeeded, so a
        // refusal by either comes before anything is written.
        writeAllOrNone(board.files);
        return imported.warnings + board.warnings;
    });
}
