// Reading a full 301-stop fare table and copying it into the stop records,
// as a route set does.
#include "core/FareTable.h"
#include "core/FareTableFile.h"
#include "tests/faretable/Hy3Bytes.h"

#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

// 301 stops with names of eight kanji (16 bytes) and all 150 columns set.
QByteArray fullTable()
{
    const QByteArray name = QByteArray::fromHex("897791d08e738cf08f8a914f8977914f");
    Hy3Bytes f;
    f.i16(fare::kStops);
    for (int r = 1; r <= fare::kStops; ++r) {
        std::map<int, int16_t> columns;
        // Fares climb from 180 in column 1 to 1670 in column 150, so every value fits int16_t and
        // no column is zero.
        for (int k = 1; k <= fare::kColumns; ++k)
            columns[k] = static_cast<int16_t>(170 + 10 * k);
        f.record(name, static_cast<int16_t>(r), columns);
    }
    return f.bytes;
}

struct TableFile {
    TableFile()
    {
        Hy3Bytes f;
        f.bytes = fullTable();
        path = dir.filePath(QStringLiteral("301.hy3"));
        f.writeTo(path);
    }
    // The folder and the file in it are deleted with this object, so it has to outlive every read
    // of path.
    QTemporaryDir dir;
    QString path;
};

void BM_ReadAndStore301(benchmark::State& state)
{
    const TableFile table;
    // Kept across iterations: after the first pass replaceStops works on a table that was filled
    // before.
    FareTable io;
    for (auto _ : state) {
        FareTableFile file(table.path);
        // The check, the opening and the closing are inside the timed loop, so file access counts
        // along with parsing and copying.
        file.checkExists();
        const int16_t count = file.openAndReadCount();
        const std::vector<StopRecord> records = file.readRecords(count);
        file.close();
        io.replaceStops(records);
        benchmark::DoNotOptimize(io.stops[300].columns[149]);
    }
}
BENCHMARK(BM_ReadAndStore301)->Unit(benchmark::kMicrosecond);

void BM_Parse301(benchmark::State& state)
{
    const QByteArray bytes = fullTable();
    for (auto _ : state) {
        // sliced(2) drops the two-byte stop count that fullTable writes first; kStops gives the
        // count instead.
        const fare::ParsedRecords parsed = fare::parseStopRecords(QByteArrayView(bytes).sliced(2), 2, fare::kStops);
        benchmark::DoNotOptimize(parsed.records.data());
    }
}
BENCHMARK(BM_Parse301)->Unit(benchmark::kMicrosecond);

void BM_Store301(benchmark::State& state)
{
    const QByteArray bytes = fullTable();
    // Parsed once before the loop, which leaves only the copy into the table to be timed.
    const std::vector<StopRecord> records =
        fare::parseStopRecords(QByteArrayView(bytes).sliced(2), 2, fare::kStops).records;
    FareTable io;
    for (auto _ : state) {
        io.replaceStops(records);
        benchmark::DoNotOptimize(io.stops[0].ticketNo);
    }
}
BENCHMARK(BM_Store301)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
