// Choosing the trip of a route by direction, headsign, stop pattern, the
// date it runs on and the time it leaves, and the listing that shows them.
#include "tests/hy3/Hy3Run.h"
#include "tests/hy3/TimetableFeed.h"

namespace {

// The trip an import took, from its summary, or the refusal.
QString tripTaken(const QString& feed, const QStringList& options)
{
    // The imported files vanish with this folder on return; only the printed text is used.
    QTemporaryDir out;
    const Hy3Run run = runTool(QStringList{"from-gtfs", feed, "--route", "10", "-o", out.path()} + options);
    if (run.code != 0)
        return run.err.trimmed();
    // The marker is 7 characters long. With it at 20 and the next colon at 29, the id starts at 27
    // and has 29 - 20 - 7 = 2 characters, as in "99". Searching for the colon from the marker on
    // skips any earlier one.
    const qsizetype at = run.out.indexOf(QStringLiteral(", trip "));
    return run.out.mid(at + 7, run.out.indexOf(u':', at) - at - 7);
}

TEST(GtfsTripChoice, ATripIsChosenByWhatARiderKnowsOfIt)
{
    QTemporaryDir dir;
    const QString feed = copyTimetableFeed(dir);
    const QString refused = feed + QStringLiteral("/trips.txt: error: no trip of route \"10\" matches ");
    struct Case {
        QStringList options;
        QString trip;
    };
    // Trips 99, 100, 101 and 102 leave at 06:00, 07:00, 08:00 and 09:30. A departure admits trips
    // leaving at that time or later, so both 06:30 and 07:00 give 100, and 23:00 gives none.
    // Options narrow the choice together: on the Wednesday from 07:30 the Saturday trip 101 drops
    // out and 102 is left. Without options 99 wins over 100, although 100 would come first if ids
    // were compared as text.
    const Case cases[] = {
        {{}, "99"},  // the most stops, the lowest id among equals
        {{"--direction", "1"}, "102"},
        {{"--headsign", "JR駅前"}, "101"},
        {{"--pattern", "P3"}, "101"},
        {{"--date", "20250507"}, "99"},   // a Wednesday
        {{"--date", "20250510"}, "101"},  // a Saturday
        {{"--date", "20250505"}, "101"},  // the holiday runs the Saturday service
        {{"--departure", "06:30"}, "100"},
        {{"--departure", "07:00"}, "100"},
        {{"--departure", "07:30", "--direction", "0"}, "101"},
        {{"--date", "20250507", "--departure", "07:30"}, "102"},
        {{"--date", "20250510", "--direction", "1"},
         refused + "--direction 1 --date 20250510 (--list --route 10 shows its trips)"},
        {{"--departure", "23:00"}, refused + "--departure 23:00 (--list --route 10 shows its trips)"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(text(tripTaken(feed, c.options)), text(c.trip)) << text(c.options.join(u' '));

    // Has to follow the loop, whose date cases need the calendar files.
    QFile::remove(feed + QStringLiteral("/calendar.txt"));
    QFile::remove(feed + QStringLiteral("/calendar_dates.txt"));
    EXPECT_EQ(text(tripTaken(feed, {"--date", "20250507"})),
              text(feed + QStringLiteral("/calendar.txt: error: the feed has neither calendar.txt nor "
                                         "calendar_dates.txt, which a date needs")));
}

TEST(GtfsTripChoice, TheListingShowsWhatChoosesATrip)
{
    QTemporaryDir dir;
    const QString feed = copyTimetableFeed(dir);
    const Hy3Run run = runTool(QStringList{"from-gtfs", feed, "--list", "--route", "10"});
    ASSERT_EQ(run.code, 0) << text(run.err);
    // The star marks 99, the trip the import without options takes in the test above; it is not
    // the first line, so position does not tell the default. Columns are padded by number of
    // characters, not by width on screen: みなと公園 (5) is followed by six spaces and JR駅前 (4) by
    // seven.
    EXPECT_EQ(text(run.out),
              text(QStringLiteral("route 10 10 桜台車庫 - みなと公園: 4 trip(s); * the trip taken without --trip\n"
                                  "trip   stops  dir leaves  pattern  headsign   from - to\n"
                                  "  100      5  0    07:00  P5       みなと公園      桜台車庫 - みなと公園\n"
                                  "* 99       5  0    06:00  P5       みなと公園      桜台車庫 - みなと公園\n"
                                  "  101      3  0    08:00  P3       JR駅前       桜台車庫 - JR駅前\n"
                                  "  102      2  1    09:30  P2       桜台車庫       寿町3丁目 - 桜台車庫\n")));
}

}  // namespace
