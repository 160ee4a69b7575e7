/*
 * Turns the routes of a feed into numbered boards and then imports them. Planning goes through the
 * routes in order, takes a trip for each direction and gives out numbers once the whole list is
 * known. Importing makes the files of each planned board from the trip found earlier and collects
 * them for writing in batches. A GtfsError from choosing a trip or importing a route becomes that
 * board's refusal, while one from writing files passes to the caller.
 */
#include "tools/hy3/GtfsWholeFeed.h"

#include "tools/hy3/GtfsReadingsCsv.h"

#include <QFileInfo>
#include <QSet>
#include <algorithm>

namespace {

constexpr int kHighestRouteNumber = 99999;

// The route number a route id is, or 0.
int routeNumber(const QString& id)
{
    // Nine digits always fit an int, so toInt cannot overflow. "123456" then fails the upper limit
    // and gives 0, while "007" gives 7.
    const bool digits = !id.isEmpty() && id.size() <= 9 &&
                        std::all_of(id.begin(), id.end(), [](QChar c) { return c >= u'0' && c <= u'9'; });
    const int value = digits ? id.toInt() : 0;
    return value <= kHighestRouteNumber ? value : 0;
}

QStringList directionsOf(const std::vector<GtfsTrip>& trips)
{
    // The sort puts "" before "0" before "1", whatever order the trips come in, so the numbers
    // given later do not depend on it.
    QStringList directions;
    for (const GtfsTrip& t : trips) {
        if (!directions.contains(t.direction))
            directions.append(t.direction);
    }
    directions.sort();
    return directions;
}

PlannedBoard plannedTrip(const GtfsFeedData& data, const GtfsRoute& route, const QString& direction,
                         const TripFilter& filter)
{
    // A refusal thrown by chooseTrip leaves these values as they are: no trip, no stops and a
    // first departure of -1.
    PlannedBoard board{0, route, direction, {}, {}, 0, -1, {}};
    try {
        const GtfsTrip& trip =
            chooseTrip(data.feed(), data.tripsOf(route.id).trips, route.id, {}, filter, data.calendar());
        board.tripId = trip.id;
        board.headsign = trip.headsign;
        board.stops = static_cast<int>(trip.stops.size());
        board.firstDeparture = trip.firstDeparture();
    } catch (const GtfsError& e) {
        board.refusal = e;
    }
    return board;
}

// The boards of one route: a board for each direction it has trips in
// (only the one the filter names, when it names one).
void addBoards(const GtfsFeedData& data, const GtfsRoute& route, const TripFilter& filter,
               std::vector<PlannedBoard>& boards)
{
    const RouteTrips& trips = data.tripsOf(route.id);
    if (trips.trips.empty()) {
        // This is the fallback: when the trips could not be read and none was kept, the error of
        // that reading is shown instead.
        const GtfsError none{data.feed().label(QStringLiteral("trips.txt")),
                             QStringLiteral("route %1 has no trips").arg(quoted(route.id))};
        boards.push_back({0, route, {}, {}, {}, 0, -1, trips.error ? *trips.error : none, false});
        return;
    }
    // A fault of the route's trips refuses each of its boards, which keep
    // their numbers: the numbers of the other boards do not depend on it.
    const QStringList directions = filter.direction ? QStringList{*filter.direction} : directionsOf(trips.trips);
    for (const QString& direction : directions) {
        TripFilter one = filter;
        // With several directions, "" must be set as a filter too, or that board could take a trip
        // of direction 0 or 1. A route whose only direction is "" needs no filter, which keeps an
        // empty --direction out of the refusal text.
        if (directions.size() > 1 || !direction.isEmpty())
            one.direction = direction;
        boards.push_back(trips.error ? PlannedBoard{0, route, direction, {}, {}, 0, -1, trips.error}
                                     : plannedTrip(data, route, direction, one));
    }
}

void numberBoards(std::vector<PlannedBoard>& boards, int numberFrom)
{
    // Ids that are numbers are served in a pass of their own, so that a counted number never takes
    // one that a later route owns. With the ids 12 (two directions), A and 1000, counted from
    // 1000, the boards get 12, 1001, 1002 and 1000.
    QSet<int> taken;
    QSet<QString> routesNumbered;
    for (PlannedBoard& b : boards) {
        const int own = routeNumber(b.route.id);
        if (!b.ofTrips || own == 0 || taken.contains(own) || routesNumbered.contains(b.route.id))
            continue;
        b.number = own;
        taken.insert(own);
        routesNumbered.insert(b.route.id);
    }
    int next = numberFrom;
    for (PlannedBoard& b : boards) {
        if (!b.ofTrips || b.number != 0)
            continue;
        while (taken.contains(next))
            ++next;
        // The board stays at number 0 and is refused. next stays past the limit, so the unnumbered
        // boards after it end here too.
        if (next > kHighestRouteNumber) {
            b.refusal =
                GtfsError{b.route.id, QStringLiteral("no route number left from %1 to %2 for this board")
                                          .arg(QString::number(numberFrom), QString::number(kHighestRouteNumber))};
            continue;
        }
        b.number = next;
        taken.insert(next);
    }
}

// The board's outcome, and its files for the caller to write.
BoardOutcome importBoard(const GtfsFeedData& data, const PlannedBoard& board, const WholeFeedRequest& request,
                         const BoardPlace& place, std::vector<OutputFile>& files)
{
    BoardOutcome outcome{board, BoardResult::Refused, {}, {}};
    if (board.refusal) {
        outcome.message = board.refusal->text();
        return outcome;
    }
    // The trip is named by the id found in planning, so the plan and the import speak of the same
    // trip.
    ImportRequest one = request.options;
    one.routeId = board.route.id;
    one.tripId = board.tripId;
    ImportedRoute route;
    try {
        route = importRoute(data, one);
    } catch (const GtfsError& e) {
        outcome.message = e.text();
        return outcome;
    }
    BoardPlace here = place;
    here.number = board.number;
    BoardFiles made = boardFiles(data.feed(), here, route);
    for (OutputFile& f : made.files) {
        // The path is noted before the move, which may leave f.path empty.
        outcome.files.append(f.path);
        files.push_back(std::move(f));
    }
    const QStringList warnings = route.warnings + made.warnings;
    outcome.result = warnings.isEmpty() ? BoardResult::Imported : BoardResult::Warned;
    outcome.message = warnings.join(QStringLiteral("; "));
    return outcome;
}

// The files of many boards, written together: syncing them board by board
// would take most of the import's time. The folder's readings.csv is made
// from the file on disk, so a batch that holds it is written before the
// next board is made, which then reads what the boards before it added.
class PendingFiles {
public:
    void add(std::vector<OutputFile> files)
    {
        for (OutputFile& f : files)
            files_.push_back(std::move(f));
        // Checked after the whole board is added, so a board's files are never split between two
        // batches; a batch can therefore exceed the limit.
        if (files_.size() >= kFilesWrittenTogether)
            write();
    }

    void writeIfNextBoardReadsIt()
    {
        const bool readings = std::any_of(files_.begin(), files_.end(), [](const OutputFile& f) {
            return QFileInfo(f.path).fileName() == kReadingsFileName;
        });
        if (readings)
            write();
    }

    void write()
    {
        writeAllOrNone(files_);
        files_.clear();
    }

private:
    static constexpr size_t kFilesWrittenTogether = 256;
    std::vector<OutputFile> files_;
};

}  // namespace

std::vector<PlannedBoard> planBoards(const GtfsFeedData& data, const WholeFeedRequest& request)
{
    const std::vector<GtfsRoute>& routes = data.routes();
    std::vector<PlannedBoard> boards;
    // Holds the line where each id came first, so a third copy of a route also names that first
    // line.
    QHash<QString, int> lineOf;
    for (const GtfsRoute& route : routes) {
        if (const auto earlier = lineOf.constFind(route.id); earlier != lineOf.constEnd()) {
            const GtfsError twice{
                data.feed().label(QStringLiteral("routes.txt")),
                fieldPlace(route.line, QStringLiteral("route_id")) +
                    QStringLiteral(": route %1 is also on line %2").arg(quoted(route.id), QString::number(*earlier))};
            boards.push_back({0, route, {}, {}, {}, 0, -1, twice, false});
            continue;
        }
        lineOf.insert(route.id, route.line);
        addBoards(data, route, request.options.trip, boards);
    }
    numberBoards(boards, request.numberFrom);
    return boards;
}

WholeFeedResult importBoards(const GtfsFeedData& data, const std::vector<PlannedBoard>& boards,
                             const WholeFeedRequest& request, const BoardPlace& place, const BoardProgress& progress)
{
    WholeFeedResult result;
    PendingFiles pending;
    for (const PlannedBoard& board : boards) {
        pending.writeIfNextBoardReadsIt();
        std::vector<OutputFile> files;
        result.boards.push_back(importBoard(data, board, request, place, files));
        pending.add(std::move(files));
        if (progress && !progress(result.boards.size(), boards.size(), result.boards.back())) {
            // A stop asked for after the last board leaves nothing undone and does not count as
            // one.
            result.stopped = result.boards.size() < boards.size();
            break;
        }
    }
    // Also reached after a stop, so that the files of the boards already reported get written.
    pending.write();
    return result;
}
