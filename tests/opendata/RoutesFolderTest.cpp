// Where the routes of a feed go: a folder per feed under the user's data
// folder, named after the feed.
#include "opendata/RoutesFolder.h"
#include "tests/opendata/OpenDataFixture.h"

#include <gtest/gtest.h>

// Checks how a feed's path becomes a folder under the data home, and that this folder can be made.
// The name is the path's last part without a final .zip in small or capital letters, so
// feed.v2.zip gives feed.v2; when nothing is left, as for / or .zip, the name is feed. Each test
// redirects the data home before it asks for a folder.
TEST(RoutesFolder, IsNamedAfterTheFeedUnderTheUsersDataFolder)
{
    TempDataHome data;
    struct Case {
        QString feed;
        QString name;
    };
    const Case cases[] = {
        {QStringLiteral("/d/aoba-bus.zip"), QStringLiteral("aoba-bus")},
        {QStringLiteral("/d/AOBA.ZIP"), QStringLiteral("AOBA")},
        {QStringLiteral("/d/feed.v2.zip"), QStringLiteral("feed.v2")},
        {QStringLiteral("/d/gtfs-sample/"), QStringLiteral("gtfs-sample")},
        {QStringLiteral("relative/バス"), QStringLiteral("バス")},
        {QStringLiteral("/"), QStringLiteral("feed")},
        {QStringLiteral("/d/.zip"), QStringLiteral("feed")},
    };
    for (const Case& c : cases)
        EXPECT_EQ(routesFolderOf(c.feed), data.routes(c.name)) << c.feed.toStdString();
}

TEST(RoutesFolder, IsMadeWithTheFoldersAboveIt)
{
    TempDataHome data;
    const QString folder = routesFolderOf(kSampleFeed);
    // The empty string means success.
    EXPECT_EQ(makeRoutesFolder(folder), QString());
    EXPECT_TRUE(QFileInfo(folder).isDir());
    EXPECT_EQ(makeRoutesFolder(folder), QString()) << "an existing folder will do";
}
