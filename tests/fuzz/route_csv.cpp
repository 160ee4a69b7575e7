// hy3's route CSV reader over any text. A text it accepts holds stops that
// the fare table file can carry: they write back as a CSV that reads to the
// same stops, and as a .hy3 file that reads to the same stops (each name as
// code page 932 gives it back). hy3 build agrees with the reader, and a
// table it builds is one hy3 check accepts.
#include "core/FareTableFile.h"
#include "platform/Cp932.h"
#include "support/FuzzCheck.h"
#include "support/FuzzEnvironment.h"
#include "tests/hy3/Hy3Run.h"
#include "tools/hy3/Hy3Writer.h"
#include "tools/hy3/RouteCsv.h"

namespace {

int hy3(const QStringList& args) { return runTool(args).code; }

void checkFileRoundTrip(const std::vector<StopRecord>& stops)
{
    const QByteArray file = writeHy3(stops);
    const fare::ParsedRecords parsed = fare::parseStopRecords(QByteArrayView(file).sliced(fare::kCountBytes),
                                                              fare::kCountBytes, static_cast<int>(stops.size()));
    FUZZ_CHECK(!parsed.cut && parsed.end == file.size() && parsed.undecodableNames.empty());
    FUZZ_CHECK(parsed.records.size() == stops.size());
    for (size_t i = 0; i < stops.size(); ++i) {
        StopRecord expected = stops[i];
        expected.name = cp932::decode(cp932::encode(expected.name));
        FUZZ_CHECK(parsed.records[i] == expected, QStringLiteral("stop %1").arg(i + 1));
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray text(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    const RouteCsv route = readRouteCsv(text);
    if (route.diagnostics.ok()) {
        FUZZ_CHECK(!route.stops.empty() && route.stops.size() <= size_t(fare::kStops));
        const RouteCsv again = readRouteCsv(writeRouteCsv(route.stops).toUtf8());
        FUZZ_CHECK(again.diagnostics.ok(), again.diagnostics.errors.join(u'\n'));
        FUZZ_CHECK(again.stops == route.stops);
        checkFileRoundTrip(route.stops);
    }

    const QString source = fuzzenv::writeScratchFile(QStringLiteral("in.csv"), text);
    const QString built = fuzzenv::scratchDir() + QStringLiteral("/in.hy3");
    QFile::remove(built);
    const int build = hy3({QStringLiteral("build"), source, built});
    FUZZ_CHECK(build == (route.diagnostics.ok() ? hy3exit::Ok : hy3exit::Invalid) || route.stops.size() == 1);
    if (build == hy3exit::Ok)
        FUZZ_CHECK(hy3({QStringLiteral("check"), built}) == hy3exit::Ok,
                   QStringLiteral("build made a table check refuses"));
    return 0;
}
