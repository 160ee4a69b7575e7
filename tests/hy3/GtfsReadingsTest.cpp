// A stop's reading is optional: one that the broadcast data cannot hold
// gives way to the stop's name with a warning, and a no-break space in it
// reads as a space.
#include "platform/Cp932.h"
#include "tests/hy3/GtfsFixture.h"
#include "tests/hy3/Hy3Run.h"

namespace {

TEST(GtfsReadings, AReadingShiftJisCannotHoldGivesWayToTheName)
{
    QTemporaryDir dir;
    const QString feed = copyFeed(dir);
    editTable(feed, QStringLiteral("translations.txt"), "じぇいあーるえきまえ", "じぇいあーる🚌");
    editTable(feed, QStringLiteral("translations.txt"), "ことぶきちょうさんちょうめ", "ことぶき\xC2\xA0ちょう\xC2\xA0");
    const Hy3Run run = runTool(QStringList{"from-gtfs", feed, "--route", "10", "-o", dir.path()});
    ASSERT_EQ(run.code, 0) << text(run.err);
    EXPECT_EQ(text(run.err), text(feed + QStringLiteral("/translations.txt: warning: line 5, field translation: "
                                                        "\"🚌\" cannot be written in Shift-JIS (CP932); stop 3 JR駅前 "
                                                        "is spoken by its name\n")));
    const QStringList tape =
        cp932::decode(readFile(dir.filePath(QStringLiteral("10tp.csv")))).split(QStringLiteral("\r\n"));
    ASSERT_GE(tape.size(), 2);
    EXPECT_EQ(text(tape.at(0)), text(QStringLiteral("次は、ことぶき ちょうです。,1,0")));
    EXPECT_EQ(text(tape.at(1)), text(QStringLiteral("次は、JR駅前です。,1,0")));
}

}  // namespace
