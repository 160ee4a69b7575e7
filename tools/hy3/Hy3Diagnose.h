#pragma once
// Reads a .hy3 file the way the board does and says whether the board will
// accept it, and if not, why. Every finding names a record or byte offset.
//
// Errors: a file that cannot be read, one too short for its count, a count
// of 0, below 0 or above 301 (the board refuses those routes), a record cut
// off, and a table of one stop (no section can be set on it).
// Warnings, which the board lives with: bytes after the last record (never
// read) and stop names that are not valid Shift-JIS (shown with "・").
#include "core/StopRecord.h"
#include "tools/hy3/Diagnostics.h"

#include <QByteArray>
#include <QString>
#include <vector>

struct Hy3Diagnosis {
    std::vector<StopRecord> stops;      // every record read whole
    int count = 0;                      // the record count field, when present
    bool readable = false;              // the count is 1..301 and every record is there
    std::vector<int> undecodableNames;  // records whose name is not valid code page 932
    std::vector<int> oneWayNames;       // valid, but code page 932 writes them with other bytes
    Diagnostics diagnostics;
};

// path is the file name's bytes (see ByteNamedFiles.h).
Hy3Diagnosis diagnoseHy3(const QByteArray& path);
