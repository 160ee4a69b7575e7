/*
 * Reads the count, then the records, and turns what it meets into errors and warnings. The count
 * has to pass first, because it sets how many bytes are read and how many records are parsed. A
 * failure before parsing returns at once with readable still false; after it, the findings are
 * reported and the parsed lists are moved into the result.
 */
#include "tools/hy3/Hy3Diagnose.h"

#include "core/FareTableFile.h"
#include "tools/hy3/ByteNamedFiles.h"

#include <QFile>
#include <QtEndian>
#include <array>

namespace {

QString fieldName(fare::RecordField field)
{
    // Indexed by the enum's value, so the order here must follow RecordField.
    static const std::array names{
        QStringLiteral("name length"),
        QStringLiteral("name"),
        QStringLiteral("ticket number"),
        QStringLiteral("columns"),
    };
    return names[static_cast<size_t>(field)];
}

// The count's own findings; true when the records can be read.
bool checkCount(int count, Diagnostics& d)
{
    if (count == 0) {
        d.errors.append(
            QStringLiteral("record count 0 at byte offset 0: the board reports the route as not registered"));
        return false;
    }
    if (count < 0) {
        d.errors.append(
            QStringLiteral("record count %1 at byte offset 0 is negative: the board rejects every section").arg(count));
        return false;
    }
    if (count > fare::kStops) {
        d.errors.append(QStringLiteral("record count %1 at byte offset 0: the board holds at most %2 stops")
                            .arg(count)
                            .arg(fare::kStops));
        return false;
    }
    return true;
}

void reportRecords(const fare::ParsedRecords& parsed, qint64 fileSize, Hy3Diagnosis& out)
{
    Diagnostics& d = out.diagnostics;
    // A cut-off record is reported alone: the checks below make sense only when the last record's
    // end was reached.
    if (parsed.cut) {
        d.errors.append(
            QStringLiteral("record %1 is cut off at byte offset %2, in its %3; the file ends at byte offset %4")
                .arg(parsed.cut->record)
                .arg(parsed.cut->offset)
                .arg(fieldName(parsed.cut->field))
                .arg(fileSize));
        return;
    }
    for (int r : parsed.undecodableNames)
        d.warnings.append(
            QStringLiteral(
                "record %1: the name is not valid Shift-JIS (CP932); the board shows \"・\" for the bad bytes")
                .arg(r));
    // end counts from the start of the file, the count included. With end 942 in a file of 1000
    // bytes, 58 bytes are reported from offset 942.
    if (parsed.end < fileSize)
        d.warnings.append(
            QStringLiteral("%1 bytes after the last record, from byte offset %2: the board does not read them")
                .arg(fileSize - parsed.end)
                .arg(parsed.end));
    // The one error that leaves readable true, since the record itself is complete.
    if (out.count == 1)
        d.errors.append(QStringLiteral("only one record (the terminal): the board cannot set any section on it"));
}

}  // namespace

Hy3Diagnosis diagnoseHy3(const QByteArray& path)
{
    Hy3Diagnosis out;
    Diagnostics& d = out.diagnostics;
    QFile file;
    QString why;
    if (!bytenamed::openForReading(path, file, why)) {
        d.errors.append(QStringLiteral("cannot open: %1").arg(why));
        return out;
    }
    const qint64 fileSize = file.size();
    const QByteArray head = file.read(fare::kCountBytes);
    if (head.size() < fare::kCountBytes) {
        d.errors.append(
            QStringLiteral("the record count at byte offset 0 is cut off: the file has %1 bytes").arg(head.size()));
        return out;
    }
    // Read as signed: bytes 2D 01 give 301, and FF FF give -1, which is reported as negative and
    // not as 65535.
    out.count = qFromLittleEndian<qint16>(head.constData());
    if (!checkCount(out.count, d))
        return out;
    // The count limits the read, so a file with a long tail is not loaded whole; fileSize still
    // reveals the tail.
    const QByteArray body = file.read(fare::longestRecordsBytes(out.count));
    // Checked before parsing, or a failed read would be reported as a cut-off record.
    if (file.error() != QFileDevice::NoError) {
        d.errors.append(QStringLiteral("cannot read: %1").arg(file.errorString()));
        return out;
    }
    fare::ParsedRecords parsed = fare::parseStopRecords(body, fare::kCountBytes, out.count);
    // Must run before the moves below, which empty the lists it reads.
    reportRecords(parsed, fileSize, out);
    out.readable = !parsed.cut;
    out.stops = std::move(parsed.records);
    out.undecodableNames = std::move(parsed.undecodableNames);
    out.oneWayNames = std::move(parsed.oneWayNames);
    return out;
}
