// The fare table record parser over any bytes, checked against the file
// layout read by a walk of its own, and the writer against the parser: a
// table read whole writes back to the very bytes it came from whenever
// every name's bytes come back from code page 932.
#include "core/FareTableFile.h"
#include "platform/Cp932.h"
#include "support/FuzzCheck.h"
#include "tools/hy3/Hy3Writer.h"

#include <QtEndian>
#include <algorithm>
#include <vector>

namespace {

// Where one whole record lies in the file.
struct RecordSpan {
    qsizetype begin = 0;
    qsizetype nameLength = 0;
    qsizetype end = 0;
};

int16_t i16At(const QByteArray& file, qsizetype offset) { return qFromLittleEndian<qint16>(file.constData() + offset); }

// The records that the file holds whole, from the layout alone.
std::vector<RecordSpan> wholeRecords(const QByteArray& file, int count)
{
    std::vector<RecordSpan> spans;
    qsizetype at = fare::kCountBytes;
    for (int r = 0; r < count && file.size() - at >= 2; ++r) {
        const qsizetype nameLength = qFromLittleEndian<quint16>(file.constData() + at);
        const qsizetype end = at + fare::kFixedRecordBytes + nameLength;
        if (end > file.size())
            break;
        spans.push_back({at, nameLength, end});
        at = end;
    }
    return spans;
}

void checkRecord(const QByteArray& file, const RecordSpan& span, const StopRecord& record, bool listedUndecodable)
{
    const QByteArray name = file.mid(span.begin + 2, span.nameLength);
    bool ok = false;
    FUZZ_CHECK(record.name == cp932::decode(name, &ok));
    FUZZ_CHECK(listedUndecodable == !ok);
    const qsizetype ticketAt = span.begin + 2 + span.nameLength;
    FUZZ_CHECK(record.ticketNo == i16At(file, ticketAt));
    for (int k = 1; k <= fare::kColumns; ++k)
        FUZZ_CHECK(record.columns[k - 1] == i16At(file, ticketAt + 2 * k), QStringLiteral("column %1").arg(k));
}

bool namesComeBack(const QByteArray& file, const std::vector<RecordSpan>& spans, const std::vector<StopRecord>& records)
{
    for (size_t i = 0; i < spans.size(); ++i) {
        if (cp932::encode(records[i].name) != file.mid(spans[i].begin + 2, spans[i].nameLength))
            return false;
    }
    return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray file(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    if (file.size() < fare::kCountBytes)
        return 0;
    const int count = i16At(file, 0);
    const fare::ParsedRecords parsed =
        fare::parseStopRecords(QByteArrayView(file).sliced(fare::kCountBytes), fare::kCountBytes, count);

    const std::vector<RecordSpan> spans = wholeRecords(file, count);
    FUZZ_CHECK(parsed.records.size() == spans.size());
    FUZZ_CHECK(parsed.end == (spans.empty() ? fare::kCountBytes : spans.back().end));
    FUZZ_CHECK(parsed.cut.has_value() == (static_cast<int>(spans.size()) < count));
    if (parsed.cut) {
        FUZZ_CHECK(parsed.cut->record == static_cast<int>(spans.size()) + 1);
        FUZZ_CHECK(parsed.cut->offset >= parsed.end && parsed.cut->offset <= file.size());
    }
    for (size_t i = 0; i < spans.size(); ++i) {
        const bool listed = std::find(parsed.undecodableNames.begin(), parsed.undecodableNames.end(),
                                      static_cast<int>(i) + 1) != parsed.undecodableNames.end();
        checkRecord(file, spans[i], parsed.records[i], listed);
    }

    if (!parsed.cut && count >= 0 && count <= fare::kStops && namesComeBack(file, spans, parsed.records))
        FUZZ_CHECK(writeHy3(parsed.records) == file.left(parsed.end));
    return 0;
}
