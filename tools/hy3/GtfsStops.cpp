/*
 * Finds the stops that trips call at, and the readings or translations of their names. Reading
 * stops.txt does not throw for a bad stop: its fault is stored by stop id, and checkCalls throws
 * it only for calls that use that stop. Translations are first gathered by stop id and by name,
 * whichever the table uses, and then matched to the stops already found, so the stops have to be
 * read first.
 */
#include "tools/hy3/GtfsStops.h"

#include <QSet>

namespace {

const QString kStops = QStringLiteral("stops.txt");
const QString kTranslations = QStringLiteral("translations.txt");

const QString kReadingLanguage = QStringLiteral("ja-Hrkt");

// "JA-HRKT" counts as "ja-Hrkt", but the whole tag has to match: "ja" does not.
bool isLanguage(const QString& given, const QString& wanted) { return given.compare(wanted, Qt::CaseInsensitive) == 0; }

// Readings keyed by what the table names: a stop id or a stop name.
struct ReadingKeys {
    // Filled only from the current layout; the older one knows names alone.
    QHash<QString, StopReading> byStopId;
    QHash<QString, StopReading> byName;
};

// trans_id,lang,translation: the name itself is the key.
void readOlderLayout(GtfsCsv& table, const QString& wanted, ReadingKeys& keys)
{
    const int name = table.requiredColumn(QStringLiteral("trans_id"));
    const int language = table.requiredColumn(QStringLiteral("lang"));
    const int translation = table.requiredColumn(QStringLiteral("translation"));
    // insert() replaces, so of two lines for the same name and language the later one counts.
    while (table.next()) {
        if (isLanguage(table.field(language), wanted))
            keys.byName.insert(table.field(name), {table.field(translation), table.line()});
    }
}

// table_name,field_name,language,translation,record_id,field_value.
void readCurrentLayout(GtfsCsv& table, const QString& wanted, ReadingKeys& keys)
{
    const int tableName = table.requiredColumn(QStringLiteral("table_name"));
    const int fieldName = table.requiredColumn(QStringLiteral("field_name"));
    const int language = table.requiredColumn(QStringLiteral("language"));
    const int translation = table.requiredColumn(QStringLiteral("translation"));
    const int recordId = table.column(QStringLiteral("record_id"));
    const int fieldValue = table.column(QStringLiteral("field_value"));
    while (table.next()) {
        // The table can translate other tables and fields too; a route's name must not end up as a
        // stop's reading.
        if (table.field(tableName) != u"stops" || table.field(fieldName) != u"stop_name" ||
            !isLanguage(table.field(language), wanted))
            continue;
        const StopReading reading{table.field(translation), table.line()};
        const QString id = table.field(recordId);
        // A line with a record_id speaks for that one stop, a line without it for every stop of
        // that name.
        if (!id.isEmpty())
            keys.byStopId.insert(id, reading);
        else
            keys.byName.insert(table.field(fieldValue), reading);
    }
}

}  // namespace

GtfsStops readStops(const GtfsFeed& feed, const QSet<QString>& ids)
{
    GtfsCsv table = feed.table(kStops);
    const int id = table.requiredColumn(QStringLiteral("stop_id"));
    const int name = table.requiredColumn(QStringLiteral("stop_name"));
    const int zone = table.column(QStringLiteral("zone_id"));
    GtfsStops stops;
    // Tells that the column exists, even if each stop read leaves it empty.
    stops.hasZones = zone >= 0;
    while (table.next()) {
        const QString stopId = table.field(id);
        if (!ids.contains(stopId))
            continue;
        try {
            const auto earlier = stops.byId.constFind(stopId);
            if (earlier != stops.byId.constEnd())
                table.fail(
                    id,
                    QStringLiteral("stop %1 is also on line %2").arg(quoted(stopId), QString::number(earlier->line)));
            stops.byId.insert(stopId, {stopId, table.field(name), table.field(zone), table.line()});
        } catch (const GtfsError& e) {
            if (!stops.faults.contains(stopId))
                stops.faults.insert(stopId, e);
        }
    }
    return stops;
}

void checkCalls(const GtfsFeed& feed, const std::vector<TripStop>& calls, const GtfsStops& stops)
{
    for (const TripStop& call : calls) {
        // Faults are looked at before absence: a stop given twice is in byId as well and would
        // otherwise pass.
        if (const auto fault = stops.faults.constFind(call.stopId); fault != stops.faults.constEnd())
            throw *fault;
        if (!stops.byId.contains(call.stopId))
            refuse(feed.label(QStringLiteral("stop_times.txt")),
                   fieldPlace(call.line, QStringLiteral("stop_id")) +
                       QStringLiteral(": no stop %1 in %2").arg(quoted(call.stopId), kStops));
    }
}

GtfsStops readStops(const GtfsFeed& feed, const std::vector<TripStop>& calls)
{
    // As a set, a stop called at twice is looked for once.
    QSet<QString> ids;
    for (const TripStop& call : calls)
        ids.insert(call.stopId);
    GtfsStops stops = readStops(feed, ids);
    // Once this returns, each call's stop is in byId and has no fault, which callers may rely on.
    checkCalls(feed, calls, stops);
    return stops;
}

QHash<QString, StopReading> readReadings(const GtfsFeed& feed, const GtfsStops& stops)
{
    return readStopTranslations(feed, stops, kReadingLanguage);
}

QHash<QString, StopReading> readStopTranslations(const GtfsFeed& feed, const GtfsStops& stops, const QString& language)
{
    std::optional<GtfsCsv> table = feed.optionalTable(kTranslations);
    if (!table)
        return {};
    ReadingKeys keys;
    // The trans_id column alone decides the layout; only the older one has it.
    if (table->column(QStringLiteral("trans_id")) >= 0)
        readOlderLayout(*table, language, keys);
    else
        readCurrentLayout(*table, language, keys);
    QHash<QString, StopReading> readings;
    for (const GtfsStop& stop : stops.byId) {
        // The id wins over the name. If S1 and S2 share a name, a line for record_id S1 gives S1
        // its own reading while S2 takes the one given for the name. A stop with neither gets no
        // entry.
        if (const auto byId = keys.byStopId.constFind(stop.id); byId != keys.byStopId.constEnd())
            readings.insert(stop.id, *byId);
        else if (const auto byName = keys.byName.constFind(stop.name); byName != keys.byName.constEnd())
            readings.insert(stop.id, *byName);
    }
    return readings;
}
