#pragma once
// A route's timetable, "<route>tt.csv" beside its fare table (12tt.csv for
// 12.hy3): UTF-8 text, a header line "stop,arrival,departure", then one
// line per stop in the board's order with the stop's name and its times as
// GTFS writes them (H:MM:SS or HH:MM:SS; past midnight the hours go on
// past 24). A name holding a comma or a quote is quoted as in CSV.
//
// A timetable run needs every time: a line with a missing or malformed
// time, a departure before its arrival or an arrival before the previous
// departure is refused with the file and the line.
#include <QByteArray>
#include <QString>
#include <stdexcept>
#include <vector>

struct TimetableStop {
    QString name;
    int arrivalSeconds = 0;  // from midnight of the service day
    int departureSeconds = 0;
};

struct Timetable {
    std::vector<TimetableStop> stops;
};

// A refused timetable: "<file>:<line>: <what is wrong>".
class TimetableError : public std::runtime_error {
public:
    explicit TimetableError(const QString& message);
    QString message() const { return QString::fromUtf8(what()); }
};

// The largest timetable file read: 301 stops take a few kilobytes.
constexpr qint64 kMaxTimetableBytes = 1 << 20;

// Seconds from "H:MM:SS" / "HH:MM:SS" (hours up to 99), or -1.
int parseGtfsTime(const QString& text);
// "H:MM:SS" for seconds, as GTFS writes it (hours not wrapped at 24).
QString gtfsTimeText(int seconds);

// The timetable of a file's text; file names it in messages.
Timetable parseTimetable(const QByteArray& text, const QString& file);

// The file of a route's timetable in a fare folder (found ignoring letter
// case, as the fare table is), or the name it would have when none exists.
QString timetablePath(const QString& fareFolder, const QString& route);

// Reads and parses a timetable file: refused when it is missing, not a
// plain file (a named pipe is never opened), larger than the bound or not
// readable.
Timetable readTimetable(const QString& path);
