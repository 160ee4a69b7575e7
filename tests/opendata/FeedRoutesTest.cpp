// A feed as the program lists it: a board per direction of a route, each
// with the number it will have, and the import of one into a folder.
#include "opendata/FeedRoutes.h"
#include "tests/opendata/OpenDataFixture.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

void writeTable(const QString& feed, const char* name, const char* text)
{
    QFile file(feed + u'/' + QLatin1String(name));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(text);
}

struct Board {
    int number;
    const char* routeId;
    int direction;
    const char* tripId;
    const char* headsign;
    int stops;
    const char* firstDeparture;
};

void expectBoards(const std::vector<FeedRoute>& listed, const std::vector<Board>& expected)
{
    ASSERT_EQ(listed.size(), expected.size());
    for (size_t i = 0; i < expected.size(); ++i) {
        SCOPED_TRACE(expected[i].routeId);
        EXPECT_EQ(listed[i].number, expected[i].number);
        EXPECT_EQ(listed[i].routeId, QString::fromUtf8(expected[i].routeId));
        EXPECT_EQ(listed[i].direction, expected[i].direction);
        EXPECT_EQ(listed[i].tripId, QString::fromUtf8(expected[i].tripId));
        EXPECT_EQ(listed[i].headsign, QString::fromUtf8(expected[i].headsign));
        EXPECT_EQ(listed[i].stops, expected[i].stops);
        EXPECT_EQ(listed[i].firstDeparture, QString::fromUtf8(expected[i].firstDeparture));
    }
}

}  // namespace

TEST(FeedRoutes, TheSampleFeedMakesABoardPerDirection)
{
    const std::vector<FeedRoute> boards = OpenFeed(kSampleFeed).routes();
    expectBoards(boards, {
                             {25, "25", 0, "2501", "海浜水族館", 12, "07:00"},
                             {1000, "25", 1, "2502", "青葉台駅", 12, "08:00"},
                             {26, "26", 0, "2601", "北埠頭", 5, "10:00"},
                         });
    EXPECT_EQ(boards[0].name, QStringLiteral("25 青葉台駅 - 海浜水族館"));
}

// Ids that are no board number, a number taken twice, a number past
// 99999, a second direction: each gets the next free number from 1000 in
// the order of the feed, skipping the numbers that routes own.
TEST(FeedRoutes, BoardsWithoutANumberOfTheirOwnAreNumberedInFeedOrder)
{
    QTemporaryDir dir;
    const QString feed = dir.path();
    writeTable(feed, "routes.txt",
               "route_id,route_short_name,route_long_name\n"
               "104300,,A\n300A,,B\n7,,C\n007,,D\n1000,,E\nnone,,F\n100000,,G\n");
    writeTable(feed, "trips.txt",
               "route_id,trip_id,direction_id,trip_headsign\n"
               "104300,t1,,x\n300A,t2,,x\n7,t3,0,x\n7,t4,1,late\n7,t5,1,early\n"
               "007,t6,,x\n1000,t7,,x\n100000,t8,,x\n");
    // t5 has the most stops of direction 1 of route 7, t4 leaves first,
    // after midnight in the feed's writing (25:10) and before it (7:05).
    writeTable(feed, "stop_times.txt",
               "trip_id,arrival_time,departure_time,stop_id,stop_sequence\n"
               "t1,,06:00:00,s,1\nt2,,06:00:00,s,1\nt3,,25:10:00,s,1\n"
               "t4,7:05:00,,s,2\nt4,7:00:00,,s,1\n"
               "t5,,09:00:00,s,1\nt5,,09:10:00,s,2\nt5,,09:20:00,s,3\n"
               "t6,,06:00:00,s,1\nt7,,06:00:00,s,1\nt8,,06:00:00,s,1\n");
    expectBoards(OpenFeed(feed).routes(), {
                                              {1001, "104300", -1, "t1", "x", 1, "06:00"},
                                              {1002, "300A", -1, "t2", "x", 1, "06:00"},
                                              {7, "7", 0, "t3", "x", 1, "25:10"},
                                              {1003, "7", 1, "t5", "early", 3, "07:00"},
                                              {1004, "007", -1, "t6", "x", 1, "06:00"},
                                              {1000, "1000", -1, "t7", "x", 1, "06:00"},
                                              {1005, "100000", -1, "t8", "x", 1, "06:00"},
                                          });
}

TEST(FeedRoutes, AFeedThatCannotBeReadIsRefusedWithItsReason)
{
    QTemporaryDir dir;
    EXPECT_THROW(OpenFeed(dir.filePath(QStringLiteral("missing"))), FeedRefusal);
    try {
        OpenFeed(dir.path()).routes();
        ADD_FAILURE() << "an empty folder lists nothing";
    } catch (const FeedRefusal& refusal) {
        EXPECT_TRUE(refusal.message.contains(QStringLiteral("routes.txt"))) << refusal.message.toStdString();
    }
}
