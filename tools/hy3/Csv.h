#pragma once
// Comma-separated fields of one line. A field may be enclosed in double
// quotes, inside which commas are text and "" is one quote; an unquoted
// field loses its surrounding spaces and tabs.
#include <QString>
#include <QStringList>
#include <limits>

namespace csv {

struct SplitLine {
    QStringList fields;
    qsizetype count = 0;  // fields in the line, kept or not
    QString error;        // empty when the line is well formed
    int errorField = 0;   // 1-based field the error is in
};

// Keeps the first keep fields; the others are only counted.
SplitLine splitLine(const QString& line, qsizetype keep = std::numeric_limits<qsizetype>::max());

// The field as splitLine reads it back: quoted when it holds a comma or a
// quote, has surrounding spaces, is empty or starts with "#".
QString quote(const QString& field);

}  // namespace csv
