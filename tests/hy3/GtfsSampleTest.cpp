// The sample feed of the README (data/gtfs-sample): both routes import
// without a warning, route 25's fares rise with the distance ridden in
// either direction, and its CSV builds the same table.
#include "platform/Cp932.h"
#include "tests/hy3/GtfsFixture.h"
#include "tests/hy3/Hy3Run.h"

namespace {

const QString kSample = QStringLiteral(FB_SOURCE_DIR "/data/gtfs-sample");

TEST(GtfsSample, RoutesImportCleanlyAndBuildBack)
{
    QTemporaryDir out;
    struct Case {
        QStringList args;
        const char* files;
        int stops;
    };
    const Case cases[] = {
        {{"--route", "25"}, "25", 12},
        {{"--route", "25", "--trip", "2502", "--number", "52"}, "52", 12},
        {{"--route", "26"}, "26", 5},
    };
    for (const Case& c : cases) {
        const Hy3Run run = runTool(QStringList{"from-gtfs", kSample, "-o", out.path()} + c.args);
        ASSERT_EQ(run.code, 0) << text(run.err);
        EXPECT_EQ(text(run.err), "");
        const QString base = out.filePath(QString::fromLatin1(c.files));
        const QString rebuilt = out.filePath(QStringLiteral("rebuilt.hy3"));
        ASSERT_EQ(runTool({"build", base + ".csv", rebuilt}).code, 0);
        EXPECT_EQ(readFile(rebuilt), readFile(base + ".hy3"));
        bool ok = false;
        const QStringList tape = cp932::decode(readFile(base + "tp.csv"), &ok).split(QStringLiteral("\r\n"));
        EXPECT_TRUE(ok);
        EXPECT_EQ(tape.size(), c.stops + 1);  // the text ends with a line end
    }
    // At the terminal of either direction, fares fall from ticket 1 to 11.
    for (const char* route : {"25", "52"}) {
        const Hy3Run dump = runTool({"dump", out.filePath(QString::fromLatin1(route) + ".hy3"), "--csv"});
        const QStringList lines = dump.out.split(u'\n', Qt::SkipEmptyParts);
        const QStringList terminal = lines.last().split(u',');
        ASSERT_EQ(terminal.size(), 2 + 11) << text(lines.last());
        for (int k = 3; k < terminal.size(); ++k)
            EXPECT_GT(terminal.at(k - 1).toInt(), terminal.at(k).toInt()) << text(lines.last());
    }
}

}  // namespace
