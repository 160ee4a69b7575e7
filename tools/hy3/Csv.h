#pragma once
// Comma-separated fields of one line. A field may be enclosed in double
// quotes, inside which commas are text and "" is one quote; an unquoted
// field loses its surrounding spaces and tabs.
#include <QString>
#include <QStringList>

namespace csv {

struct SplitLine {
    QStringList fields;
    QString error;       // empty when the line is well formed
    int errorField = 0;  // 1-based field the error is in
};

SplitLine splitLine(const QString& line);

// The field as splitLine reads it back: quoted when it holds a comma or a
// quote, has surrounding spaces, is empty or starts with "#".
QString quote(const QString& field);

}  // namespace csv
