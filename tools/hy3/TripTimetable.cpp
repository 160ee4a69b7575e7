/*
 * Makes the timetable text of an imported trip in memory and leaves the writing to the caller. The
 * times are checked first, and the result holds either a file or a warning, not both.
 */
#include "tools/hy3/TripTimetable.h"

#include <QRegularExpression>
#include <algorithm>
#include <vector>

namespace {

const QString kStopTimes = QStringLiteral("stop_times.txt");

bool isTime(const QString& text)
{
    // Hours may pass 24, so 25:10:00 is accepted; an empty field, 7:5:00 and 100:00:00 are not.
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

}  // namespace

TripTimetable tripTimetable(const GtfsFeed& feed, const ImportedRoute& route, const QString& path)
{
    // The trip's stop times as the import read them, in stop_sequence order.
    const std::vector<TripStop>& times = route.trip.stops;
    const auto lacking = std::find_if(times.begin(), times.end(), [](const TripStop& t) {
        return !isTime(t.arrivalTime) || !isTime(t.departureTime);
    });
    // The sizes must agree because the loop below pairs names and times by position alone, using
    // one index for both lists.
    if (times.size() != route.stops.size() || lacking != times.end()) {
        // When only the sizes differ, lacking is the end iterator and must not be dereferenced, so
        // the warning says "its stops" instead of a line.
        const QString where =
            lacking != times.end() ? QStringLiteral("line %1").arg(lacking->line) : QStringLiteral("its stops");
        return {std::nullopt, feed.label(kStopTimes) + QStringLiteral(": warning: trip \"") + route.tripId +
                                  QStringLiteral("\" lacks an arrival or departure time (") + where +
                                  QStringLiteral("), so no timetable is written")};
    }
    QString text = QStringLiteral("stop,arrival,departure\n");
    for (size_t k = 0; k < times.size(); ++k)
        text += csvField(route.stops[k].name) + u',' + times[k].arrivalTime + u',' + times[k].departureTime + u'\n';
    return {OutputFile{path, text.toUtf8()}, {}};
}
