// --gtfs: the route named is imported into the user's routes folder of the
// feed, which the run then reads, before the board starts.
#include "app/GtfsStart.h"
#include "tests/opendata/OpenDataFixture.h"

#include <QFileInfo>
#include <gtest/gtest.h>

namespace {

// Builds the request as the parser leaves it for --gtfs: the route number empty, the section
// already set, and -1 when no direction was named.
RunRequest gtfsRequest(const QString& feed, const QString& routeId, int direction)
{
    RunRequest request;
    request.gtfs = GtfsStart{feed, routeId, direction};
    request.startRoute = StartRoute{{}, QStringLiteral("2")};
    return request;
}

}  // namespace

TEST(GtfsStart, TheRoutesBoardIsImportedAndBecomesTheRunsRoute)
{
    // Without a direction the result is the same board as for direction 0, number 25; direction 1
    // has a board of its own, 1000.
    struct Case {
        int direction;
        QString number;
    };
    for (const Case& c :
         {Case{-1, QStringLiteral("25")}, Case{0, QStringLiteral("25")}, Case{1, QStringLiteral("1000")}}) {
        SCOPED_TRACE(c.direction);
        // Made anew for each case: directions -1 and 0 both end in 25.hy3, so files left by the
        // first would satisfy the checks of the second.
        TempDataHome data;
        RunRequest request = gtfsRequest(kSampleFeed, QStringLiteral("25"), c.direction);
        const GtfsStartResult result = importGtfsStart(request);
        ASSERT_TRUE(result.fault.isEmpty()) << result.fault.toStdString();
        // The routes folder carries the feed's name, and both folders of the run point to it.
        const QString folder = data.routes(QStringLiteral("gtfs-sample"));
        EXPECT_EQ(request.fareDir, folder);
        EXPECT_EQ(request.tapeDir, folder);
        EXPECT_EQ(request.startRoute->route, c.number);
        EXPECT_EQ(request.startRoute->section, QStringLiteral("2"));
        EXPECT_TRUE(QFileInfo::exists(folder + u'/' + c.number + QStringLiteral(".hy3")));
        EXPECT_TRUE(QFileInfo::exists(folder + u'/' + c.number + QStringLiteral("tp.csv")));
    }
}

TEST(GtfsStart, ARefusalNamesItsReasonAndChangesNothing)
{
    TempDataHome data;
    QTemporaryDir feeds;
    // A copy of the sample feed without the fare rule of route 26, so that the route is found but
    // its import fails.
    const QString noFare =
        copyOfSample(feeds, QStringLiteral("no-fare"), QStringLiteral("fare_rules.txt"), "F200,26,,,\r\n", "");
    struct Case {
        QString feed;
        QString routeId;
        int direction;
        QString fault;  // a part of the fault
    };
    // The last case names the folder that holds the copied feed, which has no routes.txt of its
    // own.
    const Case cases[] = {
        {kSampleFeed, QStringLiteral("99"), -1, QStringLiteral("フィードに便のある路線 99 がありません")},
        {kSampleFeed, QStringLiteral("26"), 1, QStringLiteral("路線 26 には方向 1 の便がありません")},
        {noFare, QStringLiteral("26"), -1, QStringLiteral("路線を読み込めません: ")},
        {feeds.path(), QStringLiteral("25"), -1, QStringLiteral("routes.txt")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.fault.toStdString());
        // A new request for each case, so a change made by one refusal cannot hide in the next.
        RunRequest request = gtfsRequest(c.feed, c.routeId, c.direction);
        const GtfsStartResult result = importGtfsStart(request);
        EXPECT_TRUE(result.fault.contains(c.fault)) << result.fault.toStdString();
        EXPECT_TRUE(request.fareDir.isEmpty());
        EXPECT_TRUE(request.startRoute->route.isEmpty());
    }
    // The failed import must not leave a route file behind either.
    EXPECT_FALSE(QFileInfo::exists(data.routes(QStringLiteral("no-fare")) + QStringLiteral("/26.hy3")));
}
