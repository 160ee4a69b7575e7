#include "tools/hy3/TripTimetable.h"

#include "tools/hy3/GtfsCsv.h"

#include <QRegularExpression>
#include <algorithm>
#include <vector>

namespace {

const QString kStopTimes = QStringLiteral("stop_times.txt");

struct StopTime {
    qint64 sequence = 0;
    QString arrival;
    QString departure;
    int line = 0;
};

bool isTime(const QString& text)
{
    static const QRegularExpression kTime(QStringLiteral("^[0-9]{1,2}:[0-5][0-9]:[0-5][0-9]$"));
    return kTime.match(text).hasMatch();
}

// A name as a CSV field: quoted when it holds a comma, a quote or a line break.
QString csvField(const QString& text)
{
    if (!text.contains(u',') && !text.contains(u'"') && !text.contains(u'\n') && !text.contains(u'\r'))
        return text;
    QString quoted = text;
    return u'"' + quoted.replace(QStringLiteral("\""), QStringLiteral("\"\"")) + u'"';
}

// The trip's rows of stop_times.txt in stop_sequence order (the import
// has refused a bad or repeated sequence already).
std::vector<StopTime> tripTimes(const GtfsFeed& feed, const QString& tripId)
{
    GtfsCsv table = feed.table(kStopTimes);
    const int trip = table.requiredColumn(QStringLiteral("trip_id"));
    const int sequence = table.requiredColumn(QStringLiteral("stop_sequence"));
    const int arrival = table.column(QStringLiteral("arrival_time"));
    const int departure = table.column(QStringLiteral("departure_time"));
    std::vector<StopTime> times;
    while (table.next()) {
        if (table.field(trip) != tripId)
            continue;
        times.push_back(
            {table.field(sequence).toLongLong(), table.field(arrival), table.field(departure), table.line()});
    }
    std::stable_sort(times.begin(), times.end(),
                     [](const StopTime& a, const StopTime& b) { return a.sequence < b.sequence; });
    return times;
}

}  // namespace

TripTimetable tripTimetable(const GtfsFeed& feed, const ImportedRoute& route, const QString& path)
{
    const std::vector<StopTime> times = tripTimes(feed, route.tripId);
    const auto lacking = std::find_if(times.begin(), times.end(),
                                      [](const StopTime& t) { return !isTime(t.arrival) || !isTime(t.departure); });
    if (times.size() != route.stops.size() || lacking != times.end()) {
        const QString where =
            lacking != times.end() ? QStringLiteral("line %1").arg(lacking->line) : QStringLiteral("its stops");
        return {std::nullopt, feed.label(kStopTimes) + QStringLiteral(": warning: trip \"") + route.tripId +
                                  QStringLiteral("\" lacks an arrival or departure time (") + where +
                                  QStringLiteral("), so no timetable is written")};
    }
    QString text = QStringLiteral("stop,arrival,departure\n");
    for (size_t k = 0; k < times.size(); ++k)
        text += csvField(route.stops[k].name) + u',' + times[k].arrival + u',' + times[k].departure + u'\n';
    return {OutputFile{path, text.toUtf8()}, {}};
}
