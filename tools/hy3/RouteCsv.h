#pragma once
// A route's stops as a CSV text, one stop a line in stop order:
//   name, ticket number, column 1, column 2, ... column 150
// Missing columns are 0, and so is an empty column field. The text is
// UTF-8 (with or without a byte-order mark) when it is valid UTF-8, else
// Shift-JIS (code page 932), with a warning that names the first line that
// is not UTF-8. Blank lines and lines starting with "#" are
// skipped. A name takes the characters the board will read back: one that
// code page 932 writes as the bytes of another (〜 as those of ～, ¥ as
// those of \) becomes that other, with a warning naming line and character.
#include "core/StopRecord.h"
#include "tools/hy3/Diagnostics.h"

#include <QByteArray>
#include <vector>

struct RouteCsv {
    std::vector<StopRecord> stops;
    Diagnostics diagnostics;  // messages start with "line N"
};

// Reads the stops; any error leaves diagnostics.errors non-empty (stops
// then holds the lines read before it and must not be used).
RouteCsv readRouteCsv(const QByteArray& text);

// The CSV of the stops, which readRouteCsv reads back to the same stops:
// UTF-8, LF line ends, trailing zero columns left out, comment lines first.
QString writeRouteCsv(const std::vector<StopRecord>& stops, const QStringList& comments = {});
