#pragma once
// The readings of the route's stop names added to readings.csv, the
// readings file of the tape folder (UTF-8, one "表記,読み" a line, #
// comments), so that a line written by hand that names a stop can be read
// as the feed reads it. Lines already in the file
// stay as they are, and a name it already has keeps its reading there (a
// reading the user corrected is not overwritten); the feed's other names
// are added at the end. A name that holds a comma or starts with # cannot
// be a line of the file and is left out.
#include "tools/hy3/GtfsImport.h"
#include "tools/hy3/OutputFiles.h"

#include <QDir>
#include <optional>

inline const QString kReadingsFileName = QStringLiteral("readings.csv");

// The largest readings.csv that is read to be added to: the speech engine
// refuses a larger one as no readings list.
constexpr qint64 kLargestReadingsFile = 4 * 1024 * 1024;

struct ReadingsUpdate {
    std::optional<OutputFile> file;  // none when nothing is to be added
    int added = 0;
    int alreadyThere = 0;  // names the file has already
};

// Refused (GtfsError naming the file) when the file in folder is not a
// regular file, too large, or not UTF-8: it is not rewritten then.
ReadingsUpdate readingsUpdate(const QDir& folder, const ImportedRoute& route);

// What from-gtfs tells about it.
QString readingsSummary(const ReadingsUpdate& update);
