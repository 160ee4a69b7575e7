/*
 * Builds in memory the files of one board from an imported route and collects the warnings and
 * notes that go with them. The fare table, its CSV source and the broadcast data are made each
 * time, while the timetable and the readings file join only when their makers return a file.
 * Nothing is written here: the caller gets paths and contents and does the writing.
 */
#include "tools/hy3/GtfsBoardFiles.h"

#include "tools/hy3/BroadcastData.h"
#include "tools/hy3/GtfsEnglish.h"
#include "tools/hy3/GtfsReadingsCsv.h"
#include "tools/hy3/Hy3Writer.h"
#include "tools/hy3/RouteCsv.h"
#include "tools/hy3/TripTimetable.h"

#include <QDir>

namespace {

QString oneLine(QString text)
{
    // Feed text goes into a one-line comment of the CSV, where a line break would push the rest
    // onto a line of its own. CR LF becomes two spaces.
    text.replace(u'\r', u' ').replace(u'\n', u' ');
    return text;
}

}  // namespace

BoardFiles boardFiles(const GtfsFeed& feed, const BoardPlace& place, const ImportedRoute& route)
{
    const QDir dir(place.folder);
    const QString n = QString::number(place.number);
    const QStringList comments = {
        QStringLiteral("route ") + n + QStringLiteral(": ") + oneLine(route.route.name) + QStringLiteral(", trip ") +
            oneLine(route.tripId) + QStringLiteral(" of GTFS route ") + oneLine(route.route.id) +
            QStringLiteral(" in ") + oneLine(place.feedName),
        QStringLiteral("name, ticket number, fares for tickets 1, 2, ... (hy3 build ") + n + QStringLiteral(".csv ") +
            n + QStringLiteral(".hy3)"),
    };
    // The English names are looked up once and serve three times: for the tape lines, the warnings
    // and the closing summary.
    const std::optional<EnglishNames> english = place.english ? std::optional(englishNames(feed, route)) : std::nullopt;
    const QStringList englishLines = english ? nextStopLines(*english) : QStringList();
    BoardFiles board{{
                         {dir.filePath(n + QStringLiteral(".hy3")), writeHy3(route.stops)},
                         {dir.filePath(n + QStringLiteral(".csv")), writeRouteCsv(route.stops, comments).toUtf8()},
                         {dir.filePath(n + QStringLiteral("tp.csv")), broadcastData(route.spoken, englishLines)},
                     },
                     english ? english->warnings : QStringList(),
                     {}};
    // A timetable that cannot be made costs only its own file: its warning takes the file's place
    // and the board goes on.
    const TripTimetable timetable = tripTimetable(feed, route, dir.filePath(n + QStringLiteral("tt.csv")));
    if (timetable.file)
        board.files.push_back(*timetable.file);
    else
        board.warnings.append(timetable.warning);
    const ReadingsUpdate readings = readingsUpdate(dir, route);
    if (readings.file)
        board.files.push_back(*readings.file);
    board.notes = readingsSummary(readings) + (english ? englishSummary(*english) : QString());
    return board;
}
