// routes.txt as the feed's list of routes: a route needs an id (a field
// that is only a byte-order mark has none), and a table of more routes
// than any feed has is refused before it takes many times its size in
// memory.
#include "tests/hy3/GtfsFixture.h"
#include "tests/hy3/Hy3Run.h"

namespace {

TEST(GtfsRoutesTable, ARouteWithoutAnIdOrTooManyRoutesAreRefused)
{
    QByteArray many = "route_id\n";
    for (int r = 0; r <= 100'000; ++r)
        many += QByteArray::number(r, 36) + '\n';
    struct Case {
        const char* what;
        QByteArray routes;
        const char* message;  // after "<feed>/routes.txt: error: "
    };
    const Case cases[] = {
        {"empty id", "route_id,route_long_name\n10,x\n,y\n", "line 3, field route_id: a route needs an id"},
        {"a byte-order mark for an id", "route_id,route_long_name\n\xEF\xBB\xBF,y\n",
         "line 2, field route_id: a route needs an id"},
        {"100,001 routes", many, "line 100002: more than 100000 routes; refused"},
    };
    for (const Case& c : cases) {
        QTemporaryDir dir;
        const QString feed = copyFeed(dir);
        writeFile(feed + QStringLiteral("/routes.txt"), c.routes);
        const Hy3Run run = runTool(QStringList{"from-gtfs", feed, "--list"});
        EXPECT_EQ(run.code, 1) << c.what;
        EXPECT_EQ(text(run.err),
                  text(feed + QStringLiteral("/routes.txt: error: ") + QString::fromUtf8(c.message) + u'\n'))
            << c.what;
    }
}

}  // namespace
