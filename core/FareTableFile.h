#pragma once
// Reading a route's fare table file (<route>.hy3). All integers are
// little-endian; there is no signature or trailer:
//
//   offset 0   int16   record count N
//   offset 2   N stop records back to back, each 304 + L bytes:
//              uint16  name length L
//              L bytes stop name in code page 932, no terminator
//              int16   ticket number
//              150 x int16  data columns 1..150
//
// Bytes after the N-th record are not read. A file shorter than its count
// says is rejected as a whole, so a damaged file never replaces a table.
#include "core/StopRecord.h"

#include <QByteArrayView>
#include <QFile>
#include <QString>
#include <optional>
#include <vector>

namespace fare {
constexpr qint64 kCountBytes = 2;
constexpr qint64 kFixedRecordBytes = 304;  // a record with an empty name
constexpr qint64 kLongestRecordBytes = kFixedRecordBytes + 0xFFFF;

// The parts of a record, in file order.
enum class RecordField { NameLength, Name, TicketNo, Columns };

// Where a record runs past the end of the data.
struct RecordCut {
    int record = 0;  // 1-based record number
    RecordField field = RecordField::NameLength;
    qint64 offset = 0;  // file offset of the field that is not there whole
};

struct ParsedRecords {
    std::vector<StopRecord> records;    // the records read whole, in order
    qint64 end = 0;                     // file offset just past the last of them
    std::optional<RecordCut> cut;       // set when the data ended inside a record
    std::vector<int> undecodableNames;  // records whose name is not valid code page 932
    std::vector<int> oneWayNames;       // valid, but encoded back to other bytes (NEC, IBM duplicates)
};

// Reads up to count records from bytes, whose first byte sits at file
// offset firstOffset (used for the offsets reported). Stops at the first
// record that is cut off.
ParsedRecords parseStopRecords(QByteArrayView bytes, qint64 firstOffset, int count);

// The most bytes that count records can take.
constexpr qint64 longestRecordsBytes(int count) { return count * kLongestRecordBytes; }
}  // namespace fare

// The reading steps of a route set, which calls them in its own order and
// makes its checks on the count in between:
//   checkExists(); n = openAndReadCount(); ...checks...;
//   records = readRecords(n); close(); table.replaceStops(records);
// Every failure is a VbError that goes to the caller; the file is closed by
// close() or at the latest when the object goes.
class FareTableFile {
public:
    explicit FareTableFile(const QString& path);

    // Proves that the file exists by opening it for reading and closing it
    // again; the name may differ in letter case. A missing file raises
    // VbError(53) (76 when its folder does not exist) and is never created;
    // one that is not a plain file (a named pipe, a device) counts as
    // missing, 53; a plain file that cannot be opened, 75.
    void checkExists();

    // Opens the file for binary reading and reads the 16-bit record count.
    // A file of fewer than 2 bytes raises VbError(62).
    int16_t openAndReadCount();

    // Reads count records (0..301, else VbError(9)) in one read and parses
    // them from memory. A file that ends inside a record raises VbError(62)
    // whose description names the record and the byte offset.
    std::vector<StopRecord> readRecords(int count);

    void close();

    // The file actually used (after the case-insensitive lookup).
    const QString& resolvedPath() const { return resolved_; }

private:
    void resolve();
    void open();
    [[noreturn]] void raiseCut(const fare::RecordCut& cut) const;

    QString path_;
    QString resolved_;
    QFile file_;
};
