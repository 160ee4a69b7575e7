// hy3 from-gtfs --all: every route and direction of a feed as a board of
// its own number, routes.csv saying what became of each, refusals per
// board with the message a single import gives, and the files of a board
// the same as a single import writes.
#include "tests/hy3/Hy3Run.h"
#include "tests/hy3/TimetableFeed.h"
#include "tools/hy3/Csv.h"

#include <csignal>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

struct WholeFeed : ::testing::Test {
    WholeFeed() : feed(copyTimetableFeed(dir)) {}

    Hy3Run importAll(const QString& out, const QStringList& options = {})
    {
        QDir().mkpath(out);
        return runTool(QStringList{"from-gtfs", feed, "--all", "-o", out} + options);
    }

    // What a single import of route 10 and these options prints on error.
    QString singleImportError(const QStringList& options)
    {
        QTemporaryDir out;
        return runTool(QStringList{"from-gtfs", feed, "-o", out.path()} + options).err.trimmed();
    }

    // The lines of routes.csv as fields.
    static std::vector<QStringList> routesList(const QString& out)
    {
        std::vector<QStringList> lines;
        for (const QString& line : QString::fromUtf8(readFile(out + QStringLiteral("/routes.csv"))).split(u'\n')) {
            if (!line.isEmpty())
                lines.push_back(csv::splitLine(line).fields);
        }
        return lines;
    }

    QTemporaryDir dir;
    QString feed;
};

TEST_F(WholeFeed, EveryRouteAndDirectionBecomesABoard)
{
    const QString out = dir.filePath(QStringLiteral("all"));
    const Hy3Run run = importAll(out);
    ASSERT_EQ(run.code, 0) << text(run.err);
    const std::vector<QStringList> lines = routesList(out);
    ASSERT_EQ(lines.size(), 6u);
    EXPECT_EQ(text(lines[0].join(u',')), "number,route_id,direction_id,trip_id,headsign,name,stops,result,message");
    // Route numbers are the ids that are numbers; the other direction of
    // 10 and the route C1 take the lowest free numbers from 1000.
    const QStringList expected[] = {
        {"10", "10", "0", "99", "みなと公園", "10 桜台車庫 - みなと公園", "5", "imported", ""},
        {"1000", "10", "1", "102", "桜台車庫", "10 桜台車庫 - みなと公園", "2", "imported", ""},
        {"20", "20", "", "200", "環状線", "20 環状線, 右回り", "4", "refused"},
        {"30", "30", "", "300", "漁港前", "みなと支線", "3", "refused"},
        {"1001", "C1", "", "C1-1", "図書館", "コミュニティバス", "3", "imported", ""},
    };
    for (size_t i = 0; i < std::size(expected); ++i)
        EXPECT_EQ(text(lines[i + 1].mid(0, expected[i].size())), text(expected[i])) << i;
    // A refused board says what a single import of it says.
    EXPECT_EQ(text(lines[3].value(8)), text(singleImportError({"--route", "20"})));
    EXPECT_EQ(text(lines[4].value(8)), text(singleImportError({"--route", "30"})));
    EXPECT_EQ(
        text(QDir(out).entryList(QDir::Files)),
        text(QStringList{"10.csv", "10.hy3", "1000.csv", "1000.hy3", "1000tp.csv", "1000tt.csv", "1001.csv", "1001.hy3",
                         "1001tp.csv", "1001tt.csv", "10tp.csv", "10tt.csv", "readings.csv", "routes.csv"}));
    // The boards add their stops' readings to one readings.csv as single
    // imports one after the other do.
    const QString seq = dir.filePath(QStringLiteral("seq"));
    QDir().mkpath(seq);
    for (const QStringList& one : {QStringList{"--route", "10", "--direction", "0", "--number", "10"},
                                   QStringList{"--route", "10", "--direction", "1", "--number", "1000"},
                                   QStringList{"--route", "C1", "--number", "1001"}})
        ASSERT_EQ(runTool(QStringList{"from-gtfs", feed, "-o", seq} + one).code, 0) << text(one.join(u' '));
    EXPECT_EQ(text(QString::fromUtf8(readFile(out + QStringLiteral("/readings.csv")))),
              text(QString::fromUtf8(readFile(seq + QStringLiteral("/readings.csv")))));
    EXPECT_EQ(text(run.err),
              text(QStringLiteral("from-gtfs: 5 board(s): 3 imported, 0 warned, 2 refused; see %1/routes.csv\n"
                                  "  refused 1: a stop pair with two fares (--duplicate-fare lowest takes the lowest)\n"
                                  "  refused 1: a stop pair without a fare (--missing-fare 0 leaves it dark)\n")
                       .arg(out)));
}

TEST_F(WholeFeed, OptionsApplyToEveryBoardAndFilesAreThoseOfASingleImport)
{
    const QString out = dir.filePath(QStringLiteral("all"));
    const QStringList fares = {"--duplicate-fare", "lowest", "--missing-fare", "0"};
    const Hy3Run run = importAll(out, fares + QStringList{"--number-from", "500"});
    ASSERT_EQ(run.code, 0) << text(run.err);
    QStringList numbers;
    QStringList results;
    const std::vector<QStringList> lines = routesList(out);
    for (size_t i = 1; i < lines.size(); ++i) {
        numbers.append(lines[i].value(0));
        results.append(lines[i].value(7));
    }
    EXPECT_EQ(text(numbers), text(QStringList{"10", "500", "20", "30", "501"}));
    EXPECT_EQ(text(results), text(QStringList{"imported", "imported", "warned", "warned", "imported"}));

    const QString one = dir.filePath(QStringLiteral("one"));
    QDir().mkpath(one);
    const Hy3Run single =
        runTool(QStringList{"from-gtfs", feed, "-o", one, "--route", "10", "--direction", "1", "--number", "500"});
    ASSERT_EQ(single.code, 0) << text(single.err);
    for (const QString& file : {QStringLiteral("500.hy3"), QStringLiteral("500.csv"), QStringLiteral("500tp.csv")})
        EXPECT_EQ(readFile(out + u'/' + file), readFile(one + u'/' + file)) << text(file);
}

// Runs the import in a child process whose files may hold 1000 bytes at
// most, as on a disk that fills up; returns its exit status.
int importAllOnAFullDisk(const QString& feed, const QString& out)
{
    const pid_t child = fork();
    if (child == 0) {
        std::signal(SIGXFSZ, SIG_IGN);  // a write past the limit fails instead
        const rlimit limit{1000, 1000};
        setrlimit(RLIMIT_FSIZE, &limit);
        _exit(runTool(QStringList{"from-gtfs", feed, "--all", "-o", out}).code);
    }
    int status = 0;
    waitpid(child, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

TEST_F(WholeFeed, AFullDiskEndsTheImportAndKeepsTheFilesThatWereThere)
{
    // The first board's fare table (1568 bytes) does not fit: none of its
    // files is written, and the older file of its name stays as it was.
    const QString out = dir.filePath(QStringLiteral("all"));
    QDir().mkpath(out);
    writeFile(out + QStringLiteral("/10.csv"), "an older source");
    EXPECT_EQ(importAllOnAFullDisk(feed, out), 1);
    EXPECT_EQ(readFile(out + QStringLiteral("/10.csv")), "an older source");
    EXPECT_EQ(text(QDir(out).entryList(QDir::Files | QDir::Hidden)), text(QStringList{"10.csv"}));
}

TEST_F(WholeFeed, AFileThatCannotBeWrittenEndsTheImportAndKeepsEarlierBoards)
{
    const QString out = dir.filePath(QStringLiteral("all"));
    QDir().mkpath(out + QStringLiteral("/1000.hy3"));  // the second board's table
    const Hy3Run run = importAll(out);
    EXPECT_EQ(run.code, 1);
    EXPECT_TRUE(run.err.startsWith(out + QStringLiteral("/1000.hy3: error: "))) << text(run.err);
    EXPECT_EQ(text(QDir(out).entryList(QDir::Files)),
              text(QStringList{"10.csv", "10.hy3", "10tp.csv", "10tt.csv", "readings.csv"}));
}

// A feed of these routes, each with three trips from 甲 to 乙 at a flat fare.
QString flatFareFeed(const QTemporaryDir& dir, const QStringList& routeIds)
{
    QByteArray routes = "route_id,route_long_name\n";
    QByteArray trips = "route_id,service_id,trip_id\n";
    QByteArray times = "trip_id,arrival_time,departure_time,stop_id,stop_sequence\n";
    QByteArray rules = "fare_id,route_id\n";
    for (const QString& route : routeIds) {
        const QByteArray id = route.toUtf8();
        routes += id + ",系統" + id + "\n";
        rules += "F," + id + "\n";
        for (int t = 0; t < 3; ++t) {
            const QByteArray trip = id + "-" + QByteArray::number(t);
            trips += id + ",WD," + trip + "\n";
            times += trip + ",07:00:00,07:00:00,A,1\n" + trip + ",07:04:00,07:04:00,B,2\n";
        }
    }
    return writeFeed(dir, {{"routes.txt", routes},
                           {"trips.txt", trips},
                           {"stop_times.txt", times},
                           {"stops.txt", "stop_id,stop_name\nA,甲\nB,乙\n"},
                           {"fare_attributes.txt", "fare_id,price\nF,180\n"},
                           {"fare_rules.txt", rules}});
}

// The first two fields of each line of routes.csv but the header.
QStringList numbersAndIds(const QString& out)
{
    QStringList lines = QString::fromUtf8(readFile(out + QStringLiteral("/routes.csv"))).split(u'\n');
    QStringList pairs;
    for (const QString& line : lines.mid(1, lines.size() - 2))
        pairs.append(line.section(u',', 0, 1));
    return pairs;
}

TEST(WholeFeedOfManyRoutes, EveryRouteIsImported)
{
    // Enough routes and trips that the tables holding them grow many times.
    QStringList ids;
    for (int r = 1; r <= 300; ++r)
        ids.append(QString::number(r));
    QTemporaryDir dir;
    const QString feed = flatFareFeed(dir, ids);
    const QString out = dir.filePath(QStringLiteral("out"));
    QDir().mkpath(out);
    const Hy3Run run = runTool(QStringList{"from-gtfs", feed, "--all", "-o", out});
    ASSERT_EQ(run.code, 0) << text(run.err);
    EXPECT_TRUE(run.err.startsWith(QStringLiteral("from-gtfs: 300 board(s): 300 imported, 0 warned, 0 refused")))
        << text(run.err);
    EXPECT_EQ(sourceRecords(out + QStringLiteral("/300.csv")), (QStringList{"甲,1", "乙,2,180"}));
}

TEST(WholeFeedOfManyRoutes, NumbersFollowTheOrderOfRoutesTxt)
{
    // Ids that are board numbers keep them (007 is 7; 100000 is none), the
    // others count up from --number-from in the order of routes.txt.
    QTemporaryDir dir;
    const QString feed = flatFareFeed(dir, {"3A", "250", "25000-1", "100000", "29", "007"});
    const QString out = dir.filePath(QStringLiteral("out"));
    QDir().mkpath(out);
    const Hy3Run run = runTool(QStringList{"from-gtfs", feed, "--all", "-o", out, "--number-from", "7"});
    ASSERT_EQ(run.code, 0) << text(run.err);
    EXPECT_EQ(text(numbersAndIds(out)),
              text(QStringList{"8,3A", "250,250", "9,25000-1", "10,100000", "29,29", "7,007"}));

    // A route whose trips the import refuses keeps its number.
    editTable(feed, QStringLiteral("stop_times.txt"), "250-0,07:04:00,07:04:00,B,2", "250-0,07:04:00,07:04:00,B,x");
    const Hy3Run faulty = runTool(QStringList{"from-gtfs", feed, "--all", "-o", out, "--number-from", "7"});
    ASSERT_EQ(faulty.code, 0) << text(faulty.err);
    EXPECT_EQ(text(numbersAndIds(out)),
              text(QStringList{"8,3A", "250,250", "9,25000-1", "10,100000", "29,29", "7,007"}));
    EXPECT_TRUE(faulty.err.contains(QStringLiteral("1 refused"))) << text(faulty.err);
}

}  // namespace
