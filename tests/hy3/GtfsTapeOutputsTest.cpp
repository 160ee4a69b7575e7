// What from-gtfs adds for the tape on the small feed of tests/hy3/gtfs-feed
// (route 10, trip 99: 桜台車庫, 寿町3丁目, JR駅前, 日の出町1丁目, みなと公園):
// the stops' readings in the tape folder's readings.csv, and with --english
// the English names of translations.txt after the Japanese. The feed names
// 寿町3丁目 in English by its name, JR駅前 by its id (language written "EN"),
// 日の出町1丁目 with letters Shift-JIS lacks, みなと公園 not at all.
#include "platform/Cp932.h"
#include "tests/hy3/GtfsFixture.h"
#include "tests/hy3/Hy3Run.h"

namespace {

// Runs from-gtfs on a private copy of the feed and compares what lands in the output folder, and
// what the tool prints, with exact expected text. A test imports route 10 through import(), then
// reads the files back from out(). The folder outlasts a single import, so a second one in the
// same test meets the files of the first; the checks on merging readings build on that, while the
// refusal cases empty the folder between runs. GoogleTest makes a new fixture for each test, so an
// edit of the feed in one never reaches another.
class FromGtfsForTheTape : public ::testing::Test {
protected:
    FromGtfsForTheTape() : feed(copyFeed(dir)) { QDir().mkpath(out()); }

    QString out() const { return dir.filePath(QStringLiteral("out")); }
    QString outFile(const QString& name) const { return out() + u'/' + name; }
    QString readings() const { return QString::fromUtf8(readFile(outFile(QStringLiteral("readings.csv")))); }

    // Returns the run without checking its exit code, so that tests of refusals can use it too.
    Hy3Run import(const QStringList& args = {})
    {
        return runTool(QStringList{QStringLiteral("from-gtfs"), feed, QStringLiteral("-o"), out(),
                                   QStringLiteral("--route"), QStringLiteral("10")} +
                       args);
    }

    // Must stay declared before feed: members are initialised in this order, and the constructor
    // passes dir to copyFeed() to obtain feed.
    QTemporaryDir dir;
    QString feed;
};

// The last two stops of the trip have no line here, and the tapes expected below speak them by
// their names.
const QString kFeedReadings = QStringLiteral("桜台車庫,さくらだいしゃこ\n"
                                             "寿町3丁目,ことぶきちょうさんちょうめ\n"
                                             "JR駅前,じぇいあーるえきまえ\n");

TEST_F(FromGtfsForTheTape, EnglishFollowsTheJapaneseWhereTheFeedHasIt)
{
    // The tape begins with the second stop, so 桜台車庫 counts among the 3 English names of the
    // summary without showing in the tape. The 2 without are 日の出町1丁目, whose name is dropped, and
    // みなと公園.
    const Hy3Run run = import({QStringLiteral("--english")});
    ASSERT_EQ(run.code, 0) << run.err.toStdString();
    EXPECT_EQ(text(cp932::decode(readFile(outFile(QStringLiteral("10tp.csv"))))),
              text(QStringLiteral("次は、ことぶきちょうさんちょうめです。 The next stop is Kotobukicho 3-chome.,1,0\r\n"
                                  "次は、じぇいあーるえきまえです。 The next stop is JR Station.,1,0\r\n"
                                  "次は、日の出町1丁目です。,1,0\r\n"
                                  "次は、終点、みなと公園です。,1,0\r\n"
                                  "ご乗車ありがとうございました。みなと公園、終点です。,0,0\r\n")));
    EXPECT_TRUE(run.out.endsWith(
        QStringLiteral("English: 3 of 5 stops have an English name; 2 had none and are announced in Japanese only\n")))
        << run.out.toStdString();
    // The whole error output is compared, so a stop that simply has no translation, みなと公園, must
    // not cause a warning.
    EXPECT_EQ(
        text(run.err),
        text(feed + QStringLiteral("/translations.txt: warning: line 10, field translation: \"Hinode-chō 1-chōme\" "
                                   "cannot be written in Shift-JIS (CP932); stop 日の出町1丁目 is announced in "
                                   "Japanese only\n")));

    // An English name with a comma makes the line quoted; without --english none is written.
    editTable(feed, QStringLiteral("translations.txt"), ",JR Station,", ",\"JR Station, North Exit\",");
    ASSERT_EQ(import({QStringLiteral("--english")}).code, 0);
    // The line end in front shows that the quote opens the line: only the text field is quoted,
    // not the two numbers after it.
    EXPECT_TRUE(cp932::decode(readFile(outFile(QStringLiteral("10tp.csv"))))
                    .contains(QStringLiteral("\r\n\"次は、じぇいあーるえきまえです。 The next stop is JR Station, "
                                             "North Exit.\",1,0\r\n")));
    // Goes to the same folder, so the tape with English from the import before has to be replaced.
    const Hy3Run plain = import();
    ASSERT_EQ(plain.code, 0) << plain.err.toStdString();
    EXPECT_FALSE(cp932::decode(readFile(outFile(QStringLiteral("10tp.csv")))).contains(QStringLiteral("The next")));
    EXPECT_FALSE(plain.out.contains(QStringLiteral("English")));
    // The name that Shift-JIS cannot hold is still in the feed, but it gives a warning only when
    // English is asked for.
    EXPECT_TRUE(plain.err.isEmpty()) << plain.err.toStdString();
}

TEST_F(FromGtfsForTheTape, ReadingsAreAddedToTheTapeFoldersFile)
{
    ASSERT_EQ(import().code, 0);
    const QString header = QStringLiteral("# 表記,読み: readings of names for the speech of the tape in this folder\n");
    EXPECT_EQ(text(readings()), text(header + kFeedReadings));

    // A file of the user's keeps its lines, and the reading it gives a name.
    const QByteArray own = "# mine\r\n桜台車庫,さくらだいしゃこまえ\r\n七戸,しちのへ";
    // Replaces the file the first import made. The new one has CRLF line ends, no line end after
    // its last line, and a reading for 桜台車庫 that differs from the feed's.
    writeFile(outFile(QStringLiteral("readings.csv")), own);
    const Hy3Run run = import();
    ASSERT_EQ(run.code, 0) << run.err.toStdString();
    // Of the feed's three readings 桜台車庫 is already there, which leaves two to add.
    EXPECT_TRUE(run.out.endsWith(QStringLiteral("readings.csv: 2 reading(s) added, 1 name(s) already there\n")))
        << run.out.toStdString();
    // The user's bytes come first, unchanged. The line end after them is needed because their last
    // line has none: without it 寿町3丁目 would run on from しちのへ. Added lines end in LF even though
    // the file uses CRLF.
    EXPECT_EQ(text(readings()), text(QString::fromUtf8(own) + QStringLiteral("\n"
                                                                             "寿町3丁目,ことぶきちょうさんちょうめ\n"
                                                                             "JR駅前,じぇいあーるえきまえ\n")));

    // With every name there already the file is not written again.
    const QDateTime written = QFileInfo(outFile(QStringLiteral("readings.csv"))).lastModified();
    const Hy3Run again = import();
    ASSERT_EQ(again.code, 0);
    EXPECT_FALSE(again.out.contains(QStringLiteral("readings.csv,"))) << again.out.toStdString();
    // Writing the same content again would pass a comparison of the text, so the time of the last
    // change is compared instead.
    EXPECT_EQ(QFileInfo(outFile(QStringLiteral("readings.csv"))).lastModified(), written);
}

TEST_F(FromGtfsForTheTape, AReadingsFileThatCannotBeAddedToStopsTheImport)
{
    const QString path = outFile(QStringLiteral("readings.csv"));
    // The byte FF occurs nowhere in UTF-8. The second file is 5 * 1024 * 1024 = 5242880 bytes,
    // over the limit of 4 * 1024 * 1024 = 4194304.
    const struct {
        // Each lambda has a type of its own; std::function lets them share one array.
        std::function<void()> make;
        QString fault;
    } cases[] = {
        {[&] { writeFile(path, "桜台車庫,\xFF\xFE\n"); }, QStringLiteral("not UTF-8; it is left as it is")},
        {[&] { writeFile(path, QByteArray(5 * 1024 * 1024, 'a')); },
         QStringLiteral("too large (5242880 bytes, at most 4194304)")},
        {[&] { QDir().mkpath(path); }, QStringLiteral("not a regular file (a directory)")},
    };
    for (const auto& c : cases) {
        // Whatever the case before left at path has to go first: a directory cannot be made where
        // a file of that name stands.
        QDir(out()).removeRecursively();
        QDir().mkpath(out());
        c.make();
        const Hy3Run run = import();
        EXPECT_EQ(run.code, 1);
        EXPECT_TRUE(run.err.startsWith(path + QStringLiteral(": error: ") + c.fault)) << run.err.toStdString();
        // A refused import leaves no board files behind. In the directory case the list is empty,
        // as QDir::Files does not count directories.
        EXPECT_EQ(text(QDir(out()).entryList(QDir::Files)),
                  text(QFileInfo(path).isFile() ? QStringList{QStringLiteral("readings.csv")} : QStringList()));
    }
}

TEST_F(FromGtfsForTheTape, EnglishIsNoOptionOfTheListing)
{
    // Calls runTool() directly because import() would add -o and --route to the listing.
    const Hy3Run run =
        runTool(QStringList{QStringLiteral("from-gtfs"), feed, QStringLiteral("--list"), QStringLiteral("--english")});
    // A wrong combination of options ends with 2, unlike the 1 of an import refused for its data.
    EXPECT_EQ(run.code, 2);
    EXPECT_TRUE(run.err.contains(QStringLiteral("--list takes no --english"))) << run.err.toStdString();
}

}  // namespace
