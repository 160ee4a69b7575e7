// hy3 from-gtfs over any feed: the tables of a folder, the same tables in
// a zip archive, or any bytes taken as a zip archive. Listing and import
// either succeed or refuse with a message; an import that succeeds writes
// a fare table that hy3 check accepts, a CSV that hy3 build turns into the
// same fare table, and broadcast data of one well-formed line per stop.
// The whole feed at once is refused or writes boards that hy3 check accepts.
#include "platform/Cp932.h"
#include "support/FuzzCheck.h"
#include "support/FuzzEnvironment.h"
#include "support/FuzzInput.h"
#include "tests/hy3/Hy3Run.h"
#include "tools/hy3/GtfsListing.h"
#include "tools/hy3/GtfsTimetable.h"
#include "tools/hy3/Hy3Diagnose.h"

#include <QDir>
#include <QFile>
#include <zip.h>

namespace {

// The tables in the order the input gives them, parts cut at 0x1E bytes.
const char* const kTables[] = {"routes.txt",          "trips.txt",      "stop_times.txt",  "stops.txt",
                               "fare_attributes.txt", "fare_rules.txt", "translations.txt"};
constexpr char kTableEnd = 0x1E;

enum class FeedForm { Folder, Zip, RawZip };

struct Table {
    QString name;
    QByteArray text;
};

std::vector<Table> tablesOf(FuzzInput& input)
{
    std::vector<Table> tables;
    for (const char* name : kTables) {
        if (input.empty())
            break;
        tables.push_back({QString::fromLatin1(name), input.until(kTableEnd)});
    }
    return tables;
}

QString writeFolder(const std::vector<Table>& tables)
{
    const QString folder = fuzzenv::scratchDir() + QStringLiteral("/feed");
    QDir(folder).removeRecursively();
    QDir().mkpath(folder);
    for (const Table& t : tables) {
        QFile file(folder + u'/' + t.name);
        if (!file.open(QIODevice::WriteOnly) || file.write(t.text) != t.text.size())
            std::abort();
    }
    return folder;
}

QString writeZip(const std::vector<Table>& tables, bool deflate)
{
    const QString path = fuzzenv::scratchDir() + QStringLiteral("/feed.zip");
    int error = 0;
    zip_t* zip = zip_open(QFile::encodeName(path).constData(), ZIP_CREATE | ZIP_TRUNCATE, &error);
    if (!zip)
        std::abort();
    for (const Table& t : tables) {
        zip_source_t* source = zip_source_buffer(zip, t.text.constData(), zip_uint64_t(t.text.size()), 0);
        const zip_int64_t index = zip_file_add(zip, t.name.toUtf8().constData(), source, ZIP_FL_ENC_UTF_8);
        if (index < 0)
            std::abort();
        zip_set_file_compression(zip, zip_uint64_t(index), deflate ? ZIP_CM_DEFLATE : ZIP_CM_STORE, 1);
    }
    if (zip_close(zip) != 0)
        std::abort();
    return path;
}

// Each line "text,1,0" but the last, "text,0,0", all ended by CR LF, in
// code page 932 that decodes cleanly.
void checkBroadcastData(const QByteArray& tape, qsizetype stops)
{
    bool ok = false;
    const QString text = cp932::decode(tape, &ok);
    FUZZ_CHECK(ok);
    FUZZ_CHECK(text.endsWith(QStringLiteral("\r\n")));
    QStringList lines = text.split(QStringLiteral("\r\n"));
    lines.removeLast();
    FUZZ_CHECK(lines.size() == stops, QStringLiteral("%1 lines for %2 stops").arg(lines.size()).arg(stops));
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const QString ending = i + 1 < lines.size() ? QStringLiteral(",1,0") : QStringLiteral(",0,0");
        FUZZ_CHECK(lines[i].endsWith(ending) && !lines[i].contains(u'\n') && !lines[i].contains(u'\r'), lines[i]);
    }
}

void checkImported(const QString& out)
{
    const QString table = out + QStringLiteral("/1.hy3");
    const Hy3Diagnosis diagnosis = diagnoseHy3(QFile::encodeName(table));
    FUZZ_CHECK(diagnosis.diagnostics.ok(), diagnosis.diagnostics.errors.join(u'\n'));
    const QString rebuilt = out + QStringLiteral("/rebuilt.hy3");
    const Hy3Run build = runTool(QStringList{QStringLiteral("build"), out + QStringLiteral("/1.csv"), rebuilt});
    FUZZ_CHECK(build.code == hy3exit::Ok, build.err);
    FUZZ_CHECK(fuzzenv::readFile(rebuilt) == fuzzenv::readFile(table), QStringLiteral("1.csv builds another table"));
    checkBroadcastData(fuzzenv::readFile(out + QStringLiteral("/1tp.csv")),
                       static_cast<qsizetype>(diagnosis.stops.size()));
}

// Runs a step of reading the feed; a refusal is one of its answers.
template <typename Step>
void refusedOrDone(Step step)
{
    try {
        step();
    } catch (const GtfsError&) {}
}

void importRoute(const QString& feed, const QString& routeId, uint8_t options)
{
    const QString out = fuzzenv::scratchDir() + QStringLiteral("/out");
    QDir(out).removeRecursively();
    QDir().mkpath(out);
    QStringList args{QStringLiteral("from-gtfs"), feed,
                     QStringLiteral("--route"),   routeId,
                     QStringLiteral("--number"),  QStringLiteral("1"),
                     QStringLiteral("-o"),        out};
    if (options & 1)
        args << QStringLiteral("--missing-fare") << QStringLiteral("0");
    if (options & 2)
        args << QStringLiteral("--duplicate-fare") << QStringLiteral("lowest");
    const Hy3Run run = runTool(args);
    FUZZ_CHECK(run.code == hy3exit::Ok || run.code == hy3exit::Invalid || routeId.isEmpty(), run.err);
    if (run.code == hy3exit::Ok)
        checkImported(out);
    else
        FUZZ_CHECK(QDir(out).isEmpty(), QStringLiteral("a refused import left files behind"));
}

// The whole feed: refused before anything is written, or routes.csv and
// boards whose fare tables hy3 check accepts.
void importAll(const QString& feed, uint8_t options)
{
    const QString out = fuzzenv::scratchDir() + QStringLiteral("/all");
    QDir(out).removeRecursively();
    QDir().mkpath(out);
    QStringList args{QStringLiteral("from-gtfs"), feed, QStringLiteral("--all"), QStringLiteral("-o"), out};
    if (options & 1)
        args << QStringLiteral("--missing-fare") << QStringLiteral("0");
    if (options & 2)
        args << QStringLiteral("--duplicate-fare") << QStringLiteral("lowest");
    const Hy3Run run = runTool(args);
    FUZZ_CHECK(run.code == hy3exit::Ok || run.code == hy3exit::Invalid, run.err);
    if (run.code != hy3exit::Ok) {
        FUZZ_CHECK(QDir(out).isEmpty(), QStringLiteral("a refused feed left files behind"));
        return;
    }
    FUZZ_CHECK(fuzzenv::readFile(out + QStringLiteral("/routes.csv"))
                   .startsWith("number,route_id,direction_id,trip_id,headsign,name,stops,result,message\n"));
    for (const QString& table : QDir(out).entryList({QStringLiteral("*.hy3")}, QDir::Files)) {
        const Hy3Diagnosis diagnosis = diagnoseHy3(QFile::encodeName(out + u'/' + table));
        FUZZ_CHECK(diagnosis.diagnostics.ok(), table + u' ' + diagnosis.diagnostics.errors.join(u'\n'));
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    FuzzInput input(data, size);
    const auto form = static_cast<FeedForm>(input.choice(3));
    const uint8_t options = input.byte();
    QString feed;
    if (form == FeedForm::RawZip) {
        feed = fuzzenv::writeScratchFile(QStringLiteral("raw.zip"), input.rest());
    } else {
        const std::vector<Table> tables = tablesOf(input);
        feed = form == FeedForm::Folder ? writeFolder(tables) : writeZip(tables, options & 4);
    }

    std::vector<GtfsRoute> routes;
    try {
        const GtfsFeed opened(feed);
        refusedOrDone([&] { routes = readRoutes(opened); });
        refusedOrDone([&] { listRoutes(opened); });
        if (!routes.empty())
            refusedOrDone([&] { listTrips(opened, routes.front().id); });
    } catch (const GtfsError&) {}
    // One route, chosen by the input; the others take the same code paths.
    if (!routes.empty()) {
        importRoute(feed, routes[(options >> 3) % routes.size()].id, options);
        importAll(feed, options);
    }
    return 0;
}
