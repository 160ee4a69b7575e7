// The board's reading steps over any file, as a route set takes them:
// check the file, read its count, read the records, store them. Each step
// either succeeds or raises the run-time error its contract names; a file
// refused at any step leaves the loaded table as it was; an accepted one
// is stored whole. hy3 check, which reads the file its own way, agrees
// with the board on whether a section can be set.
#include "core/FareTable.h"
#include "core/FareTableFile.h"
#include "platform/VbError.h"
#include "support/FuzzCheck.h"
#include "support/FuzzEnvironment.h"
#include "tools/hy3/Hy3Diagnose.h"

#include <QFile>
#include <memory>
#include <optional>
#include <vector>

namespace {

// A table that no input can give: whatever is read replaces it, and a
// refusal must leave it in place.
std::unique_ptr<FareTable> loadedTable()
{
    auto data = std::make_unique<FareTable>();
    for (int stop = 1; stop <= 3; ++stop) {
        data->setStopField(stop, fare::kNameColumn, QStringLiteral("前の停留所%1").arg(stop));
        for (int column = fare::kTicketColumn; column <= fare::kStoreColumns; ++column)
            data->setStopField(stop, column, 7000 + stop);
    }
    return data;
}

bool sameStore(const FareTable& a, const FareTable& b) { return a.stops == b.stops; }

struct BoardRead {
    std::optional<int> error;  // the run-time error raised, if any
    int16_t count = 0;
    std::vector<StopRecord> records;  // read when the count was 1..301
    bool sectionCanBeSet = false;     // the route set accepts section 1
};

// The route set's own checks on the count, in its order.
BoardRead readAsTheBoard(const QString& path, FareTable& data)
{
    BoardRead read;
    FareTableFile file(path);
    try {
        file.checkExists();
        read.count = file.openAndReadCount();
        if (read.count == 0 || read.count - 1 < 1 || read.count > fare::kStops) {
            file.close();
            return read;
        }
        read.records = file.readRecords(read.count);
        file.close();
        data.replaceStops(read.records);
        read.sectionCanBeSet = true;
    } catch (const VbError& e) {
        read.error = e.number();
    }
    return read;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    const QString path = fuzzenv::writeScratchFile(QStringLiteral("1.hy3"), bytes);

    const std::unique_ptr<FareTable> before = loadedTable();
    std::unique_ptr<FareTable> table = loadedTable();
    const BoardRead board = readAsTheBoard(path, *table);

    if (board.error) {
        FUZZ_CHECK(*board.error == vberr::InputPastEnd, QStringLiteral("error %1").arg(*board.error));
        FUZZ_CHECK(sameStore(*table, *before));
    }
    if (!board.sectionCanBeSet)
        FUZZ_CHECK(sameStore(*table, *before));
    if (board.sectionCanBeSet) {
        FUZZ_CHECK(board.records.size() == static_cast<size_t>(board.count));
        for (int stop = 1; stop <= fare::kStops; ++stop) {
            const StopRecord expected = stop <= board.count ? board.records[stop - 1] : StopRecord{};
            FUZZ_CHECK(table->stops[stop - 1] == expected, QStringLiteral("stop %1").arg(stop));
        }
    }

    const Hy3Diagnosis check = diagnoseHy3(QFile::encodeName(path));
    FUZZ_CHECK(check.diagnostics.ok() == board.sectionCanBeSet, check.diagnostics.errors.join(u'\n'));
    if (board.sectionCanBeSet)
        FUZZ_CHECK(check.stops == board.records);
    return 0;
}
