/*
 * Turns one route of a feed into the board's stop records, spoken names and fares. importRoute
 * finds the route, chooses one of its trips, checks the trip's stops and names, and then lets
 * CellFares fill the fare cells. What the board cannot do without is refused by throwing
 * GtfsError; what can be left out or replaced goes into the warnings of the result. Errors kept
 * with a route or a fare while the tables were read are thrown here, when the route being imported
 * touches them.
 */
#include "tools/hy3/GtfsImport.h"

#include "platform/Cp932.h"
#include "tools/hy3/GtfsFares.h"
#include "tools/hy3/GtfsStops.h"

#include <algorithm>
#include <optional>

namespace {

const QString kTrips = QStringLiteral("trips.txt");
const QString kStopTimes = QStringLiteral("stop_times.txt");
const QString kStops = QStringLiteral("stops.txt");
const QString kTranslations = QStringLiteral("translations.txt");
const QString kFareRules = QStringLiteral("fare_rules.txt");
constexpr int kCells = 72;
constexpr int kLongestName = 0xFFFF;  // bytes of a name in a record

QString warning(const QString& file, const QString& text) { return file + QStringLiteral(": warning: ") + text; }

void checkStopCount(const GtfsFeed& feed, const GtfsTrip& trip)
{
    const auto count = static_cast<int>(trip.stops.size());
    if (count == 0)
        refuse(feed.label(kStopTimes), QStringLiteral("trip %1 (%2 line %3) has no stops")
                                           .arg(quoted(trip.id), kTrips, QString::number(trip.line)));
    if (count == 1)
        refuse(feed.label(kStopTimes),
               fieldPlace(trip.stops.front().line, QStringLiteral("trip_id")) +
                   QStringLiteral(": trip %1 has one stop only; the board needs two at least").arg(quoted(trip.id)));
    // The line reported is that of the first stop too many, which is at index fare::kStops because
    // indices start at 0.
    if (count > fare::kStops)
        refuse(feed.label(kStopTimes),
               fieldPlace(trip.stops[fare::kStops].line, QStringLiteral("trip_id")) +
                   QStringLiteral(": trip %1 has %2 stops; a fare table holds at most %3")
                       .arg(quoted(trip.id), QString::number(count), QString::number(fare::kStops)));
}

// Taken from the text as it is: QString::fromUcs4 would drop a U+FEFF
// (as a byte-order mark) and so let it pass.
QString firstUnencodable(const QString& text)
{
    // Steps by whole characters, so the piece tested is also the piece quoted in the message. An
    // empty result means that the whole text can be written.
    for (qsizetype i = 0; i < text.size(); i += cp932::characterLength(text, i)) {
        const QString character = text.mid(i, cp932::characterLength(text, i));
        if (!cp932::canEncode(character))
            return character;
    }
    return {};
}

// Text that the board's files can hold: code page 932 on one line, and
// for the tape no double quote.
void checkText(const QString& file, int line, const QString& field, const QString& text, bool spoken)
{
    const QString place = fieldPlace(line, field) + QStringLiteral(": ");
    if (text.contains(u'\n') || text.contains(u'\r'))
        refuse(file, place + QStringLiteral("the text holds a line break, which a stop name cannot"));
    // This check comes before the length check, so that the bytes are counted on text known to
    // encode. The limit is on encoded bytes, not on characters.
    if (const QString bad = firstUnencodable(text); !bad.isEmpty())
        refuse(file, place + quoted(bad) + QStringLiteral(" cannot be written in Shift-JIS (CP932)"));
    if (cp932::encode(text).size() > kLongestName)
        refuse(file, place + QStringLiteral("longer than 65535 bytes in Shift-JIS"));
    if (spoken && text.contains(u'"'))
        refuse(file, place + QStringLiteral("the text holds a double quote, which the broadcast data cannot"));
}

// The stops of the trip in order, with their names checked.
std::vector<GtfsStop> tripStops(const GtfsFeed& feed, const GtfsTrip& trip, const GtfsStops& stops)
{
    std::vector<GtfsStop> out;
    for (const TripStop& call : trip.stops) {
        // The const lookup returns an empty stop for an unknown id instead of failing, so
        // importRoute runs checkCalls on the same stops beforehand.
        const GtfsStop& stop = stops.byId[call.stopId];
        checkText(feed.label(kStops), stop.line, QStringLiteral("stop_name"), stop.name, false);
        out.push_back(stop);
    }
    return out;
}

QString stopLabel(const GtfsStop& stop, int number)
{
    return QStringLiteral("stop %1 %2").arg(QString::number(number), stop.name);
}

// A no-break space, which code page 932 lacks, reads as a space.
QString withPlainSpaces(QString text) { return text.replace(QChar(0xA0), u' ').trimmed(); }

// A reading is optional: one the broadcast data cannot hold gives way to
// the stop's name, with a warning.
QString spokenName(const GtfsFeed& feed, const GtfsStop& stop, int number, const StopReading* reading,
                   QStringList& warnings)
{
    if (reading) {
        const QString text = withPlainSpaces(reading->text);
        // A refusal of the reading is turned into a warning that keeps its file, line and reason,
        // and control falls through to the stop's name.
        try {
            checkText(feed.label(kTranslations), reading->line, QStringLiteral("translation"), text, true);
            return text;
        } catch (const GtfsError& e) {
            warnings.append(
                warning(e.file, e.detail + QStringLiteral("; %1 is spoken by its name").arg(stopLabel(stop, number))));
        }
    }
    // There is nothing left to fall back on, so a refusal here ends the import. tripStops has
    // already checked the name for the files; the check added for speech is the one for a double
    // quote.
    checkText(feed.label(kStops), stop.line, QStringLiteral("stop_name"), stop.name, true);
    return stop.name;
}

QStringList spokenNames(const GtfsFeed& feed, const std::vector<GtfsStop>& stops,
                        const QHash<QString, StopReading>& readings, QStringList& warnings)
{
    QStringList spoken;
    for (size_t k = 0; k < stops.size(); ++k) {
        const auto reading = readings.constFind(stops[k].id);
        spoken.append(
            spokenName(feed, stops[k], int(k + 1), reading == readings.constEnd() ? nullptr : &*reading, warnings));
    }
    return spoken;
}

// The fare of every cell, by the fares of the zone pairs, with the rules
// for pairs without a fare or with two.
class CellFares {
public:
    // Numbers the zones in the order they are first met: stops in zones A, B, A give zoneOf_ 0, 1,
    // 0, a zoneCount_ of 2 and four places in matches_. Stops without a zone share one index of
    // their own, under the empty zone.
    CellFares(const GtfsFeed& feed, const ImportRequest& request, const std::vector<GtfsStop>& stops, bool hasZones,
              GtfsFares fares)
        : feed_(feed), request_(request), stops_(stops), hasZones_(hasZones), fares_(std::move(fares))
    {
        QHash<QString, int> zones;
        for (const GtfsStop& stop : stops) {
            if (!zones.contains(stop.zone))
                zones.insert(stop.zone, int(zones.size()));
            zoneOf_.push_back(zones.value(stop.zone));
        }
        zoneCount_ = static_cast<int>(zones.size());
        matches_.resize(size_t(zoneCount_) * size_t(zoneCount_));
    }

    // Fills the cells of every record and notes the warnings.
    void fill(std::vector<StopRecord>& records, ImportedRoute& out)
    {
        // Record to holds the fares of riders who leave at that stop, one cell for each earlier
        // stop where they may have boarded. Record 3 gets cells 0 to 2; record 80 gets cells 0 to
        // 71, the limit of the board. Record 0 is skipped, as nobody can have boarded before it.
        for (int to = 1; to < static_cast<int>(records.size()); ++to) {
            for (int from = 0; from < std::min(to, kCells); ++from)
                records[to].columns[from] = fareFor(from, to, out);
        }
        addWarnings(out);
    }

private:
    // Looks up each pair of zones once, however many stops share them; a result of None is kept as
    // well. With 3 zones, going from zone 1 to zone 2 uses place 1 * 3 + 2 = 5. The order matters:
    // the way back has a place of its own.
    const FareMatch& match(int from, int to)
    {
        std::optional<FareMatch>& cached = matches_[size_t(zoneOf_[from]) * size_t(zoneCount_) + size_t(zoneOf_[to])];
        if (!cached)
            cached = fares_.find(stops_[from].zone, stops_[to].zone);
        return *cached;
    }

    int16_t fareFor(int from, int to, ImportedRoute& out)
    {
        const FareMatch& m = match(from, to);
        // A missing fare returns before the lowest and highest fares are updated, so a 0 written
        // for want of a fare does not count as the lowest fare of the route.
        if (m.kind == FareMatch::Kind::None) {
            if (!request_.missingFareZero)
                refuseMissing(from, to);
            note(missing_, from, to, m);
            return 0;
        }
        if (m.kind == FareMatch::Kind::Conflict) {
            if (!request_.duplicateLowest)
                refuseConflict(from, to, m);
            note(conflicts_, from, to, m);
        }
        // The first fare sets both bounds; until then they hold no fare to compare with. A
        // conflict taken at its lowest price counts like any other fare.
        out.lowestFare = anyFare_ ? std::min<int>(out.lowestFare, m.rule.price) : m.rule.price;
        out.highestFare = anyFare_ ? std::max<int>(out.highestFare, m.rule.price) : m.rule.price;
        anyFare_ = true;
        return m.rule.price;
    }

    // Counts all the pairs but keeps the stops and the match of the first one only, as the example
    // for the warning.
    struct Tally {
        int pairs = 0;
        int from = 0;
        int to = 0;
        FareMatch match;
    };

    static void note(Tally& tally, int from, int to, const FareMatch& m)
    {
        if (tally.pairs++ == 0)
            tally = {1, from, to, m};
    }

    QString pair(int from, int to) const
    {
        return stopLabel(stops_[from], from + 1) + QStringLiteral(" to ") + stopLabel(stops_[to], to + 1);
    }

    // Names the cause nearest the data: first a stops.txt without zone_id, then a stop of the pair
    // without a zone, boarding stop before leaving stop. Only when both stops have zones is
    // fare_rules.txt blamed.
    [[noreturn]] void refuseMissing(int from, int to) const
    {
        if (!hasZones_)
            refuse(feed_.label(kStops), QStringLiteral("line 1: no column zone_id; the fares of route %1 need the "
                                                       "zones of its stops")
                                            .arg(quoted(request_.routeId)));
        for (const int stop : {from, to}) {
            const GtfsStop& s = stops_[stop];
            if (s.zone.isEmpty())
                refuse(feed_.label(kStops), fieldPlace(s.line, QStringLiteral("zone_id")) +
                                                QStringLiteral(": %1 has no zone, and route %2 has no fare without one")
                                                    .arg(stopLabel(s, stop + 1), quoted(request_.routeId)));
        }
        const GtfsStop& a = stops_[from];
        const GtfsStop& b = stops_[to];
        refuse(feed_.label(kFareRules),
               QStringLiteral("no fare on route %1 from zone %2 (%3, %4 line %5, field zone_id) to zone %6 (%7, line "
                              "%8); --missing-fare 0 leaves such cells dark")
                   .arg(quoted(request_.routeId), quoted(a.zone), stopLabel(a, from + 1), kStops,
                        QString::number(a.line), quoted(b.zone), stopLabel(b, to + 1), QString::number(b.line)));
    }

    // The place given is that of the dearer rule, m.other; the cheaper one is named at the end
    // with its line. Both lines are in fare_rules.txt.
    [[noreturn]] void refuseConflict(int from, int to, const FareMatch& m) const
    {
        refuse(feed_.label(kFareRules),
               fieldPlace(m.other.line, QStringLiteral("fare_id")) +
                   QStringLiteral(": %1 on route %2 has two fares: %3 (%4 yen) here and %5 (%6 yen) on line %7; "
                                  "--duplicate-fare lowest takes the lowest")
                       .arg(pair(from, to), quoted(request_.routeId), m.other.fareId, QString::number(m.other.price),
                            m.rule.fareId, QString::number(m.rule.price), QString::number(m.rule.line)));
    }

    // Must run after the cells are filled, since the tallies are complete only then. Unused
    // contains_id rules are reported even when every pair found a fare.
    void addWarnings(ImportedRoute& out) const
    {
        const QString rules = feed_.label(kFareRules);
        if (missing_.pairs > 0)
            out.warnings.append(
                warning(rules, QStringLiteral("%1 stop pair(s) have no fare and show 0 (the first: %2)")
                                   .arg(QString::number(missing_.pairs), pair(missing_.from, missing_.to))));
        if (conflicts_.pairs > 0)
            out.warnings.append(warning(
                rules,
                QStringLiteral("%1 stop pair(s) have two fares; the lowest was taken (the first: %2, lines %3 "
                               "and %4)")
                    .arg(QString::number(conflicts_.pairs), pair(conflicts_.from, conflicts_.to),
                         QString::number(conflicts_.match.rule.line), QString::number(conflicts_.match.other.line))));
        if (fares_.rulesWithContains() > 0)
            out.warnings.append(warning(rules, QStringLiteral("%1 rule(s) with a contains_id were not used")
                                                   .arg(QString::number(fares_.rulesWithContains()))));
    }

    // The feed, the request and the stops are held by reference and must outlive this object;
    // importRoute uses it within a single statement.
    const GtfsFeed& feed_;
    const ImportRequest& request_;
    const std::vector<GtfsStop>& stops_;
    bool hasZones_;
    GtfsFares fares_;
    std::vector<int> zoneOf_;  // zone index of each stop
    int zoneCount_ = 0;
    std::vector<std::optional<FareMatch>> matches_;  // by zone indices
    Tally missing_;
    Tally conflicts_;
    bool anyFare_ = false;
};

}  // namespace

ImportedRoute importRoute(const GtfsFeedData& data, const ImportRequest& request)
{
    const GtfsFeed& feed = data.feed();
    ImportedRoute out;
    const auto route = std::find_if(data.routes().begin(), data.routes().end(),
                                    [&](const GtfsRoute& r) { return r.id == request.routeId; });
    if (route == data.routes().end())
        refuse(feed.label(QStringLiteral("routes.txt")), QStringLiteral("no route ") + quoted(request.routeId));
    out.route = *route;
    const RouteTrips& trips = data.tripsOf(request.routeId);
    // The error was kept while the trips were read, and is thrown only for the route that has it,
    // so other routes of the same data can still be imported.
    if (trips.error)
        throw *trips.error;
    if (trips.trips.empty())
        refuse(feed.label(kTrips), QStringLiteral("route %1 has no trips").arg(quoted(request.routeId)));
    out.trip = chooseTrip(feed, trips.trips, request.routeId, request.tripId, request.trip, data.calendar());
    const GtfsTrip& trip = out.trip;
    checkStopCount(feed, trip);
    checkCalls(feed, trip.stops, data.stops());
    out.tripId = trip.id;

    const std::vector<GtfsStop> onTrip = tripStops(feed, trip, data.stops());
    out.spoken = spokenNames(feed, onTrip, data.readings(), out.warnings);

    // The records must have their full size before CellFares runs, because fill takes the number
    // of stops from them and writes straight into their cells. Ticket numbers count from 1, so the
    // stop at index 0 has ticket 1.
    out.stops.resize(onTrip.size());
    for (size_t k = 0; k < onTrip.size(); ++k) {
        out.stops[k].name = onTrip[k].name;
        out.stops[k].ticketNo = static_cast<int16_t>(k + 1);
        out.stopIds.append(onTrip[k].id);
    }
    CellFares(feed, request, onTrip, data.stops().hasZones, GtfsFares(data.fares(), request.routeId))
        .fill(out.stops, out);
    // Put at the front, ahead of the warnings about readings and fares. A trip of 80 stops is told
    // that tickets 73 to 80 have no cells.
    if (onTrip.size() > size_t(kCells))
        out.warnings.prepend(warning(feed.label(kStopTimes),
                                     QStringLiteral("trip %1 has %2 stops; the board has 72 fare cells, so tickets 73 "
                                                    "to %2 have none")
                                         .arg(quoted(trip.id), QString::number(onTrip.size()))));
    return out;
}

ImportedRoute importRoute(const GtfsFeed& feed, const ImportRequest& request)
{
    findRoute(feed, request.routeId);
    const QSet<QString> only{request.routeId};
    // The calendar is read only when the request has a valid date; otherwise chooseTrip gets a
    // null calendar. The tables are a temporary that lasts until the inner call returns, and the
    // result is returned by value.
    return importRoute(GtfsFeedData(feed, &only, request.trip.date.isValid()), request);
}
