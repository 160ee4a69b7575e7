// Which fare rule prices a stop pair, on small feeds made for each rule:
// a rule naming only an origin zone is not one naming only a destination,
// and a route's zone fares come before its flat fare.
#include "tests/hy3/GtfsFixture.h"
#include "tests/hy3/Hy3Run.h"

namespace {

// Route 7 calls at 甲 (zone Z1), 乙 (Z2) and 丙 (Z3), with these rules.
QStringList importedRecords(const QByteArray& rules)
{
    QTemporaryDir dir;
    const QString feed =
        writeFeed(dir, {
                           {"routes.txt", "route_id,route_short_name\n7,7\n"},
                           {"trips.txt", "route_id,service_id,trip_id\n7,WD,T1\n"},
                           {"stop_times.txt", "trip_id,stop_id,stop_sequence\nT1,A,1\nT1,B,2\nT1,C,3\n"},
                           {"stops.txt", "stop_id,stop_name,zone_id\nA,甲,Z1\nB,乙,Z2\nC,丙,Z3\n"},
                           {"fare_attributes.txt", "fare_id,price\nF200,200\nF300,300\nF400,400\n"
                                                   "F500,500\n"},
                           {"fare_rules.txt", "fare_id,route_id,origin_id,destination_id\n" + rules},
                       });
    const Hy3Run run = runTool(QStringList{"from-gtfs", feed, "--route", "7", "-o", dir.path()});
    EXPECT_EQ(run.code, 0) << text(run.err);
    return sourceRecords(dir.filePath(QStringLiteral("7.csv")));
}

TEST(GtfsFareRules, TheMostSpecificRulePricesEachPair)
{
    struct Case {
        const char* what;
        QByteArray rules;
        QStringList records;
    };
    const Case cases[] = {
        // 甲 to 乙 leaves Z1; 乙 to 丙 arrives in Z3; 甲 to 丙 does both,
        // which the rule naming both zones settles.
        {"origin only and destination only",
         "F300,7,Z1,\nF400,7,,Z3\nF500,7,Z1,Z3\n",
         {"甲,1", "乙,2,300", "丙,3,500,400"}},
        // The zone fare of 甲 to 乙 wins over the route's flat fare, which
        // prices the pairs without one.
        {"zone fare and flat fare", "F200,7,,\nF400,7,Z1,Z2\n", {"甲,1", "乙,2,400", "丙,3,200,200"}},
        // A rule of the route wins over one of every route.
        {"route's own rule first", "F300,,Z1,Z2\nF200,7,,\n", {"甲,1", "乙,2,200", "丙,3,200,200"}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(text(importedRecords(c.rules)), text(c.records)) << c.what;
}

}  // namespace
