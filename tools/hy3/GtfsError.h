#pragma once
// A refusal while reading a GTFS feed: the file it concerns ("feed/stops.txt",
// or the feed itself) and what is wrong, already naming the line and field
// where there is one. Shown as "<file>: error: <detail>".
#include <QString>

struct GtfsError {
    QString file;
    QString detail;

    QString text() const { return file + QStringLiteral(": error: ") + detail; }
};

[[noreturn]] inline void refuse(const QString& file, const QString& detail) { throw GtfsError{file, detail}; }

// "line 4, field zone_id", the place of a field in a file.
inline QString fieldPlace(int line, const QString& field)
{
    return QStringLiteral("line %1, field %2").arg(QString::number(line), field);
}

// A value quoted in a message, so that empty values and spaces show.
inline QString quoted(const QString& value) { return u'"' + value + u'"'; }
