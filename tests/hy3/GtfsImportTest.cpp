// hy3 from-gtfs on a small feed of our own (tests/hy3/gtfs-feed):
//   route 10  five stops in zones Z1 Z1 Z2 Z2 Z3, fares 170, 210 and 250,
//             one pair priced by a rule without a route; trips 99 and 100
//             of five stops (99 is taken) and 101 of three
//   route 20  a loop whose first and last stop share zone Z1, which two
//             rules price differently
//   route 30  a pair of zones without a rule
//   route C1  a flat fare for stops without zones; its id is no number
// Readings come from translations.txt, by stop id and by name.
#include "platform/Cp932.h"
#include "remote/Timetable.h"
#include "tests/faretable/Hy3Bytes.h"
#include "tests/hy3/GtfsFixture.h"
#include "tests/hy3/Hy3Run.h"

#include <QtEndian>
#include <functional>

namespace {

// Expected texts stay readable in the source and become the CP932 bytes that the table and the
// tape file are compared with.
QByteArray sjis(const QString& text) { return cp932::encode(text); }

// The expected table of route 10, built by hand from the zones Z1 Z1 Z2 Z2 Z3. Each record lists
// the fares from the tickets before it, so stop 4 in Z2 costs 210 from tickets 1 and 2 in Z1, and
// 170 from ticket 3 in its own zone.
QByteArray route10Hy3()
{
    Hy3Bytes b;
    // The leading 5 is the number of records chained below and has to change with them.
    b.i16(5)
        .record(sjis(QStringLiteral("桜台車庫")), 1)
        .record(sjis(QStringLiteral("寿町3丁目")), 2, {{1, 170}})
        .record(sjis(QStringLiteral("JR駅前")), 3, {{1, 210}, {2, 210}})
        .record(sjis(QStringLiteral("日の出町1丁目")), 4, {{1, 210}, {2, 210}, {3, 170}})
        .record(sjis(QStringLiteral("みなと公園")), 5, {{1, 250}, {2, 250}, {3, 210}, {4, 210}});
    return b.bytes;
}

// The expected CSV source of the same table. Fares are positional here: the third value of a row
// is the fare from ticket 1, the fourth from ticket 2. The first comment line names the feed, so
// imports of the folder and of the archive differ in that one place.
QString route10Csv(const QString& feedName)
{
    return QStringLiteral("# route 10: 10 桜台車庫 - みなと公園, trip 99 of GTFS route 10 in ") + feedName +
           QStringLiteral("\n"
                          "# name, ticket number, fares for tickets 1, 2, ... (hy3 build 10.csv 10.hy3)\n"
                          "桜台車庫,1\n"
                          "寿町3丁目,2,170\n"
                          "JR駅前,3,210,210\n"
                          "日の出町1丁目,4,210,210,170\n"
                          "みなと公園,5,250,250,210,210\n");
}

// 寿町3丁目 is read by its name, JR駅前 by its stop id.
const QByteArray kRoute10Tape = sjis(QStringLiteral("次は、ことぶきちょうさんちょうめです。,1,0\r\n"
                                                    "次は、じぇいあーるえきまえです。,1,0\r\n"
                                                    "次は、日の出町1丁目です。,1,0\r\n"
                                                    "次は、終点、みなと公園です。,1,0\r\n"
                                                    "ご乗車ありがとうございました。みなと公園、終点です。,0,0\r\n"));

// Runs the tool on feeds in a temporary folder made anew for each test. Feeds lie beside the out
// folder and not in it, so a listing of out shows what the imports left there and what the test
// itself put in.
class FromGtfs : public ::testing::Test {
protected:
    // The import does not create its output folder; it fails when the folder is missing, as the
    // last check of AFileThatCannotBeWrittenLeavesNoneOfThem shows. So the folder has to exist
    // before a test starts.
    FromGtfs() { QDir().mkpath(out()); }

    QString out() const { return dir.filePath(QStringLiteral("out")); }
    QString outFile(const QString& name) const { return out() + u'/' + name; }

    // Adds the -o pair itself, ahead of args. A test about -o, or one that must run without it,
    // calls runTool directly.
    Hy3Run import(const QString& feed, const QStringList& args)
    {
        return runTool(QStringList{QStringLiteral("from-gtfs"), feed, QStringLiteral("-o"), out()} + args);
    }

    // Hidden and system entries count too, so a leftover temporary file would show up. Folders are
    // not listed, which lets a test put a folder in the way of an output file and still expect an
    // empty list.
    QStringList outFiles() const { return QDir(out()).entryList(QDir::Files | QDir::Hidden | QDir::System); }

    // The record of each stop, read back by hy3's own dump as CSV lines
    // without the comments.
    QStringList records(const QString& hy3)
    {
        const Hy3Run dump = runTool({QStringLiteral("dump"), hy3, QStringLiteral("--csv")});
        // EXPECT and not ASSERT, since an ASSERT returns without a value and cannot be used in a
        // function that returns one. After a failed dump the comparison in the caller fails as
        // well.
        EXPECT_EQ(dump.code, 0) << dump.err.toStdString();
        QStringList lines = dump.out.split(u'\n', Qt::SkipEmptyParts);
        // What remains is one line per stop, so the number of lines is the number of records.
        lines.removeIf([](const QString& l) { return l.startsWith(u'#'); });
        return lines;
    }

    // Removed with its contents when the fixture is destroyed at the end of the test.
    QTemporaryDir dir;
};

TEST_F(FromGtfs, RouteFromAFolderAndAZipGivesTheSameFiles)
{
    const QString folder = copyFeed(dir);
    const QString zip = dir.filePath(QStringLiteral("feed.zip"));
    zipFolder(folder, zip);
    // The order matters: both imports write to the same out folder, and the second must find the
    // readings.csv that the first one made.
    for (const QString& feed : {folder, zip}) {
        // The first import adds the three readings to readings.csv, the second finds them there.
        const bool first = feed == folder;
        const Hy3Run run = import(feed, {QStringLiteral("--route"), QStringLiteral("10")});
        ASSERT_EQ(run.code, 0) << run.err.toStdString();
        // An import with nothing to warn about leaves the error stream empty.
        EXPECT_EQ(text(run.err), text(QString()));
        // The whole report is compared, including the order of the files. readings.csv is named as
        // written only by the import that added something to it, yet its counts are reported both
        // times.
        EXPECT_EQ(text(run.out),
                  text(QStringLiteral("route 10 (10 桜台車庫 - みなと公園), trip 99: 5 stops, 桜台車庫 to みなと公園\n"
                                      "fares 170 to 250 yen\nwrote ") +
                       outFile(QStringLiteral("10.hy3")) + QStringLiteral(", ") + outFile(QStringLiteral("10.csv")) +
                       QStringLiteral(", ") + outFile(QStringLiteral("10tp.csv")) + QStringLiteral(", ") +
                       outFile(QStringLiteral("10tt.csv")) +
                       (first ? QStringLiteral(", ") + outFile(QStringLiteral("readings.csv")) : QString()) +
                       (first ? QStringLiteral("\nreadings.csv: 3 reading(s) added, 0 name(s) already there\n")
                              : QStringLiteral("\nreadings.csv: 0 reading(s) added, 3 name(s) already there\n"))));
        // Compared as hex so that a mismatch shows the differing bytes in the failure message.
        EXPECT_EQ(readFile(outFile(QStringLiteral("10.hy3"))).toHex().toStdString(),
                  route10Hy3().toHex().toStdString());
        // The file name is "feed" in the first round and "feed.zip" in the second.
        EXPECT_EQ(text(QString::fromUtf8(readFile(outFile(QStringLiteral("10.csv"))))),
                  text(route10Csv(QFileInfo(feed).fileName())));
        // The decoded text is compared first for a readable failure. The bytes follow, because
        // CP932 has characters with more than one code, and decoding would hide such a difference.
        EXPECT_EQ(text(cp932::decode(readFile(outFile(QStringLiteral("10tp.csv"))))),
                  text(cp932::decode(kRoute10Tape)));
        EXPECT_EQ(readFile(outFile(QStringLiteral("10tp.csv"))), kRoute10Tape);
        // The trip's times in stop_sequence order, not in the file's.
        EXPECT_EQ(text(QString::fromUtf8(readFile(outFile(QStringLiteral("10tt.csv"))))),
                  text(QStringLiteral("stop,arrival,departure\n"
                                      "桜台車庫,06:00:00,06:00:00\n"
                                      "寿町3丁目,06:04:00,06:04:00\n"
                                      "JR駅前,06:09:00,06:09:00\n"
                                      "日の出町1丁目,06:12:00,06:12:00\n"
                                      "みなと公園,06:20:00,06:20:00\n")));

        // The CSV is the source of the same table.
        const QString rebuilt = dir.filePath(QStringLiteral("rebuilt.hy3"));
        // Building from the CSV must give the imported table byte for byte, so fares and names
        // cannot be lost on the way through the text form.
        ASSERT_EQ(runTool({QStringLiteral("build"), outFile(QStringLiteral("10.csv")), rebuilt}).code, 0);
        EXPECT_EQ(readFile(rebuilt), readFile(outFile(QStringLiteral("10.hy3"))));
    }
}

// The value after --route is taken as it stands even when it is spelled like an option, while a -h
// in the place of an option still prints the help.
TEST_F(FromGtfs, ARouteIdThatLooksLikeTheHelpOptionIsImported)
{
    const QString feed = copyFeed(dir);
    // The newline in front ties the match to the start of a row, so only the route id is replaced
    // and not a 10 further along, such as the one in the route's name.
    editTable(feed, QStringLiteral("routes.txt"), "\n10,", "\n-h,");
    // The id has to change in the three tables alike, or the renamed route would lose its trips or
    // its fares. Each occurrence is replaced, which covers the several trips of route 10.
    editTable(feed, QStringLiteral("trips.txt"), ",10,", ",-h,");
    editTable(feed, QStringLiteral("fare_rules.txt"), ",10,", ",-h,");
    // --number is needed because -h is no number the board can enter. With 10 given, the output
    // has the usual name and must equal the table of the unchanged feed.
    const Hy3Run run = import(
        feed, {QStringLiteral("--route"), QStringLiteral("-h"), QStringLiteral("--number"), QStringLiteral("10")});
    ASSERT_EQ(run.code, 0) << run.err.toStdString();
    EXPECT_EQ(readFile(outFile(QStringLiteral("10.hy3"))), route10Hy3());
    EXPECT_TRUE(runTool({"from-gtfs", feed, "-h"}).out.contains(QStringLiteral("hy3 from-gtfs FEED --list")));
}

// The older layout finds a reading by the text of the name instead of by table and id. The tape
// must come out the same as from the fixture's own translations.txt.
TEST_F(FromGtfs, ReadingsFromTheOlderTranslationsLayout)
{
    const QString feed = copyFeed(dir);
    // JR駅前 has an English row before its ja-Hrkt one, so taking the first row of a name without
    // looking at the language would fail here. The stops without a row are announced by their
    // names.
    writeFile(feed + QStringLiteral("/translations.txt"), "trans_id,lang,translation\r\n"
                                                          "桜台車庫,ja-Hrkt,さくらだいしゃこ\r\n"
                                                          "JR駅前,en,JR Station\r\n"
                                                          "JR駅前,ja-Hrkt,じぇいあーるえきまえ\r\n"
                                                          "寿町3丁目,ja-Hrkt,ことぶきちょうさんちょうめ\r\n");
    ASSERT_EQ(import(feed, {QStringLiteral("--route"), QStringLiteral("10")}).code, 0);
    EXPECT_EQ(readFile(outFile(QStringLiteral("10tp.csv"))), kRoute10Tape);

    // Without translations.txt the names themselves are spoken.
    QFile::remove(feed + QStringLiteral("/translations.txt"));
    // This import goes to the same out folder as the one before, so the check also covers that the
    // earlier readings do not find their way into the new tape.
    ASSERT_EQ(import(feed, {QStringLiteral("--route"), QStringLiteral("10")}).code, 0);
    // Only the first two announcements are compared, since these are the ones that had readings
    // before.
    EXPECT_TRUE(cp932::decode(readFile(outFile(QStringLiteral("10tp.csv"))))
                    .startsWith(QStringLiteral("次は、寿町3丁目です。,1,0\r\n次は、JR駅前です。,1,0\r\n")));
}

// The same feed is refused without these options, as the next test shows for routes 20 and 30.
// Here the option settles the matter and a warning reports what was chosen.
TEST_F(FromGtfs, ChosenRulesForLoopsMissingPairsAndFlatFares)
{
    const QString feed = copyFeed(dir);
    // records holds lines of name, ticket number and fares from tickets 1, 2 and on; warning is
    // the whole error output, so an empty one means that no warning may appear.
    struct Case {
        QStringList args;
        QString file;
        QStringList records;
        QString warning;
    };
    const QString rules = feed + QStringLiteral("/fare_rules.txt: warning: ");
    // The cases write to different numbers, so their files lie side by side and can be read after
    // the loop. The number 00005 becomes 5 in the file names, and --trip 101 yields the three
    // stops of that trip instead of the five of trip 99.
    const Case cases[] = {
        // The loop's last stop pays the lower of 250 and 170 for ticket 1;
        // the route's own 170 for Z2 to Z3 wins over the 210 of every route.
        {{"--route", "20", "--duplicate-fare", "lowest"},
         "20.hy3",
         {"桜台車庫,1", "JR駅前,2,170", "みなと公園,3,210,170", "桜台車庫,4,170,210,170"},
         rules + "1 stop pair(s) have two fares; the lowest was taken (the first: stop 1 桜台車庫 to stop 4 "
                 "桜台車庫, lines 10 and 9)\n"},
        {{"--route", "30", "--missing-fare", "0"},
         "30.hy3",
         {"日の出町1丁目,1", "みなと公園,2,210", "\"漁港前,北口\",3,250"},
         rules + "1 stop pair(s) have no fare and show 0 (the first: stop 2 みなと公園 to stop 3 漁港前,北口)\n"},
        {{"--route", "C1", "--number", "00005"},
         "5.hy3",
         {"市役所,1", "寿町3丁目,2,100", "\"図書館 \"\"本館\"\"\",3,100,100"},
         {}},
        {{"--route", "10", "--trip", "101"}, "10.hy3", {"桜台車庫,1", "寿町3丁目,2,170", "JR駅前,3,210,210"}, {}},
    };
    for (const Case& c : cases) {
        const Hy3Run run = import(feed, c.args);
        ASSERT_EQ(run.code, 0) << run.err.toStdString();
        EXPECT_EQ(text(run.err), text(c.warning));
        EXPECT_EQ(text(records(outFile(c.file))), text(c.records)) << c.args.join(u' ').toStdString();
    }
    // A text with a comma is quoted; the flat-fare route speaks the reading
    // of the name with quotes.
    EXPECT_EQ(text(cp932::decode(readFile(outFile(QStringLiteral("30tp.csv"))))),
              text(QStringLiteral("次は、みなと公園です。,1,0\r\n"
                                  "\"次は、終点、漁港前,北口です。\",1,0\r\n"
                                  "\"ご乗車ありがとうございました。漁港前,北口、終点です。\",0,0\r\n")));
    // The name of the last stop holds double quotes, which the broadcast data cannot carry. Its
    // reading has none, and so the import succeeds; the next test takes that reading away and
    // expects a refusal.
    EXPECT_EQ(text(cp932::decode(readFile(outFile(QStringLiteral("5tp.csv"))))),
              text(QStringLiteral("次は、ことぶきちょうさんちょうめです。,1,0\r\n"
                                  "次は、終点、としょかんほんかんです。,1,0\r\n"
                                  "ご乗車ありがとうございました。としょかんほんかん、終点です。,0,0\r\n")));
}

// Each case makes one change to a fresh copy of the feed, or none, and expects exactly one line of
// error. Faults in the feed's content end with code 1, unlike wrong usage, which ends with 2.
TEST_F(FromGtfs, RefusalsNameFileLineAndFieldAndWriteNothing)
{
    using Edit = std::function<void(const QString& feed)>;
    auto edit = [](const char* table, QByteArray from, QByteArray to) -> Edit {
        // The captures are copies because the returned function runs long after edit has returned;
        // references to its parameters would dangle. The table name is copied as a pointer, which
        // is enough since the cases pass string literals.
        return [=](const QString& feed) { editTable(feed, QString::fromLatin1(table), from, to); };
    };
    struct Case {
        Edit change;
        QStringList args;
        const char* message;  // after "<feed>/"
    };
    // For feeds that are refused as they are, because of the arguments or of what the fixture
    // leaves open on routes 20 and 30.
    const Edit none = [](const QString&) {};
    const QStringList route10 = {"--route", "10"};
    const Case cases[] = {
        {[](const QString& f) { QFile::remove(f + "/fare_rules.txt"); }, route10,
         "fare_rules.txt: error: the feed has no fare_rules.txt"},
        {edit("stops.txt", "stop_name", "name"), route10, "stops.txt: error: line 1: no column stop_name"},
        {edit("stops.txt", "zone_id", "zone"), route10,
         "stops.txt: error: line 1: no column zone_id; the fares of route \"10\" need the zones of its stops"},
        {none, {"--route", "11"}, "routes.txt: error: no route \"11\""},
        {none, {"--route", "10", "--trip", "300"}, "trips.txt: error: no trip \"300\" on route \"10\""},
        {none,
         {"--route", "30"},
         "fare_rules.txt: error: no fare on route \"30\" from zone \"Z3\" (stop 2 みなと公園, stops.txt line 6, "
         "field zone_id) to zone \"Z4\" (stop 3 漁港前,北口, line 7); --missing-fare 0 leaves such cells dark"},
        {none,
         {"--route", "20"},
         "fare_rules.txt: error: line 9, field fare_id: stop 1 桜台車庫 to stop 4 桜台車庫 on route \"20\" has two "
         "fares: F250 (250 yen) here and F170 (170 yen) on line 10; --duplicate-fare lowest takes the lowest"},
        {edit("stops.txt", "35.12,Z2,S3", "35.12,,S3"), route10,
         "stops.txt: error: line 4, field zone_id: stop 3 JR駅前 has no zone, and route \"10\" has no fare without "
         "one"},
        {edit("stops.txt", "寿町", "𠮷町"), route10,
         "stops.txt: error: line 3, field stop_name: \"𠮷\" cannot be written in Shift-JIS (CP932)"},
        // A byte-order mark inside a name (one that starts a field is dropped).
        {edit("stops.txt", "寿町", "寿\xEF\xBB\xBF町"), route10,
         "stops.txt: error: line 3, field stop_name: \"\xEF\xBB\xBF\" cannot be written in Shift-JIS (CP932)"},
        {edit("stops.txt", "\"みなと公園\"", "\"みなと\r\n公園\""), route10,
         "stops.txt: error: line 6, field stop_name: the text holds a line break, which a stop name cannot"},
        {edit("translations.txt", ",S8,", ",S9,"),
         {"--route", "C1", "--number", "5"},
         "stops.txt: error: line 9, field stop_name: the text holds a double quote, which the broadcast data cannot"},
        {edit("fare_attributes.txt", "F250,250", "F250,40000"), route10,
         "fare_attributes.txt: error: line 5, field price: 40000 does not fit the board's 16-bit cells (at most "
         "32767)"},
        {edit("fare_attributes.txt", "210.0", "210.5"), route10,
         "fare_attributes.txt: error: line 4, field price: \"210.5\" is not a price in whole yen"},
        {edit("fare_attributes.txt", "F170,170,JPY", "F170,170,USD"), route10,
         "fare_attributes.txt: error: line 3, field currency_type: \"USD\" is not yen (JPY)"},
        {edit("fare_rules.txt", "F250,10,", "F999,10,"), route10,
         "fare_rules.txt: error: line 4, field fare_id: no fare \"F999\" in fare_attributes.txt"},
        {edit("stop_times.txt", ",S5,50,", ",S55,50,"), route10,
         "stop_times.txt: error: line 10, field stop_id: no stop \"S55\" in stops.txt"},
        {edit("stop_times.txt", ",S4,40,", ",S4,30,"), route10,
         "stop_times.txt: error: line 11, field stop_sequence: trip \"99\" has stop_sequence 30 twice (also on line 7)"},
        {edit("stop_times.txt", ",S2,20,", ",S2,2x,"), route10,
         "stop_times.txt: error: line 9, field stop_sequence: \"2x\" is not a stop sequence (a whole number from 0)"},
        // A quote left open runs on to the next one, or to the end.
        {edit("stops.txt", "\"みなと公園\"", "\"みなと公園"), route10,
         "stops.txt: error: line 6, field stop_name: text after the closing quote"},
        {edit("stops.txt", "本館\"\"\"", "本館\"\""), route10,
         "stops.txt: error: line 9, field stop_name: the quoted field is not closed"},
        {edit("stops.txt", "Z4,S6,", "Z4,S5,"), route10,
         "stops.txt: error: line 7, field stop_id: stop \"S5\" is also on line 6"},
        {edit("stops.txt", "みなと公園", "\xff"), route10, "stops.txt: error: line 6, field stop_name: not UTF-8 text"},
        {edit("trips.txt", "99,10,", "100,10,"), route10,
         "trips.txt: error: line 3, field trip_id: trip \"100\" is also on line 2"},
        {edit("fare_attributes.txt", "F250,250", "F210,250"), route10,
         "fare_attributes.txt: error: line 5, field fare_id: fare \"F210\" is also on line 4"},
    };
    // Stands for the result of an earlier import, which a refused one must leave as it was.
    const QByteArray old = "an older table";
    for (const Case& c : cases) {
        // The changed feed goes away with its case, while the out folder of the fixture is shared
        // by them.
        QTemporaryDir scratch;
        // Messages are not garbled by a %1 in user text, such as a name.
        const QString feed = copyFeed(scratch, QStringLiteral("feed%1"));
        c.change(feed);
        // Written again for each case, so one that damaged the file does not make the following
        // ones fail too.
        writeFile(outFile(QStringLiteral("10.hy3")), old);
        const Hy3Run run = import(feed, c.args);
        EXPECT_EQ(run.code, 1) << c.message;
        EXPECT_EQ(text(run.err), text(feed + u'/' + QString::fromUtf8(c.message) + u'\n'));
        EXPECT_EQ(text(run.out), text(QString()));
        // The old table must be the only file there. This also catches output under another
        // number, such as 20.hy3 from the case on route 20, and temporary files left behind.
        EXPECT_EQ(text(outFiles()), text(QStringList{QStringLiteral("10.hy3")})) << c.message;
        EXPECT_EQ(readFile(outFile(QStringLiteral("10.hy3"))), old);
    }
}

// The archive with the uncompressed size of member set to size in its
// local header and its central directory entry.
QByteArray withDeclaredSize(QByteArray zip, const QByteArray& member, quint32 size)
{
    // In the zip format the size and the name of a member stand both in the local header before
    // its data and in the central directory at the end, at different offsets. Both have to be
    // changed for the two to agree.
    struct Header {
        QByteArray signature;
        int nameLength;  // offsets in the header
        int name;
        int size;
    };
    const Header headers[] = {{"PK\x03\x04", 26, 30, 22}, {"PK\x01\x02", 28, 46, 24}};
    for (const Header& h : headers) {
        // Looks for the signature anywhere in the bytes, without following the structure of the
        // archive, and goes on behind its four bytes after each hit. Since compressed data can
        // hold the same four bytes, the name is compared before anything is written.
        for (qsizetype at = zip.indexOf(h.signature); at >= 0; at = zip.indexOf(h.signature, at + 4)) {
            // Numbers in a zip are little-endian whatever the machine. Taking the length from the
            // header makes the comparison cover the whole name, so a longer name that starts like
            // member does not match.
            const int length = qFromLittleEndian<quint16>(zip.constData() + at + h.nameLength);
            if (zip.mid(at + h.name, length) == member)
                qToLittleEndian<quint32>(size, zip.data() + at + h.size);
        }
    }
    // The archive was passed by value, so the caller's bytes are unchanged.
    return zip;
}

// Broken archives first, then one that is well formed but inflates past the limit, with its true
// size declared and with a false one.
TEST_F(FromGtfs, DamagedOrEnormousZipIsRefused)
{
    const QString folder = copyFeed(dir);
    const QString zip = dir.filePath(QStringLiteral("feed.zip"));
    zipFolder(folder, zip);
    // Kept in memory because the cases below overwrite the file itself.
    const QByteArray good = readFile(zip);

    // Bytes in the middle of stop_times.txt's deflated data flipped.
    QByteArray damaged = good;
    // The first occurrence of the name is the one in the local header, ahead of the data. The name
    // has 14 bytes, so 40 from its start is 26 bytes past its end.
    const qsizetype data = damaged.indexOf("stop_times.txt") + 40;
    for (qsizetype i = data; i < data + 8; ++i)
        damaged[i] = static_cast<char>(~damaged[i]);
    struct Case {
        QByteArray bytes;
        QString message;
    };
    const QString prefix = zip + QStringLiteral(": error: ");
    // Cutting 30 bytes takes away the end record of the archive, which has 22 bytes when there is
    // no archive comment, and the last bytes of the directory before it. The flipped bytes leave
    // the directory whole, so that archive opens and the fault shows only when the member is read.
    const Case cases[] = {
        {"route_id\n10\n", prefix + QStringLiteral("cannot be read as a zip archive: Not a zip archive")},
        {good.left(good.size() - 30), prefix + QStringLiteral("cannot be read as a zip archive: ")},
        {damaged, prefix + QStringLiteral("stop_times.txt: damaged: ")},
    };
    for (const Case& c : cases) {
        writeFile(zip, c.bytes);
        const Hy3Run run = import(zip, {QStringLiteral("--route"), QStringLiteral("10")});
        EXPECT_EQ(run.code, 1);
        // Only the beginning is compared for these; the detail after it is left open.
        EXPECT_TRUE(run.err.startsWith(c.message)) << run.err.toStdString();
        EXPECT_EQ(text(outFiles()), text(QStringList()));
    }

    // 200 MB and one byte of zeros deflate to a small archive.
    QFile::remove(zip);
    // One byte above the limit of 200,000,000. The zeros come from a ZeroSource, so the test does
    // not need that much memory.
    zipFolder(folder, zip, QStringLiteral("stop_times.txt"), 200'000'001);
    const Hy3Run run = import(zip, {QStringLiteral("--route"), QStringLiteral("10")});
    EXPECT_EQ(run.code, 1);
    const QString tooLarge = prefix + QStringLiteral("stop_times.txt: inflates to more than 200 MB; refused\n");
    EXPECT_EQ(text(run.err), text(tooLarge));
    // Deflate packs zeros about 1000 to 1, so the archive is around 200 kB. The refusal therefore
    // has to come from what it inflates to and not from the size of the file.
    EXPECT_LT(QFileInfo(zip).size(), 1'000'000);

    // The same member when its entries claim it holds 1000 bytes.
    const QByteArray lying = withDeclaredSize(readFile(zip), "stop_times.txt", 1000);
    // Without this a patch that found no header would go unnoticed, and the check below would
    // merely repeat the one above.
    ASSERT_NE(lying, readFile(zip));
    writeFile(zip, lying);
    // The same refusal is expected although 1000 bytes are declared, so the limit has to hold for
    // the bytes that really come out.
    EXPECT_EQ(text(import(zip, {QStringLiteral("--route"), QStringLiteral("10")}).err), text(tooLarge));
}

TEST_F(FromGtfs, AFileThatCannotBeWrittenLeavesNoneOfThem)
{
    const QString feed = copyFeed(dir);
    // A folder cannot be opened for writing as a file, so one output in the middle of the set
    // fails while 10.hy3 and 10.csv could be written.
    QDir(out()).mkdir(QStringLiteral("10tp.csv"));  // a folder where the tape's file goes
    const Hy3Run run = import(feed, {QStringLiteral("--route"), QStringLiteral("10")});
    EXPECT_EQ(run.code, 1);
    EXPECT_TRUE(run.err.startsWith(outFile(QStringLiteral("10tp.csv")) + QStringLiteral(": error: cannot write")))
        << run.err.toStdString();
    // The blocking folder is not listed, so an empty list means that none of the other files
    // stayed behind either.
    EXPECT_EQ(text(outFiles()), text(QStringList()));

    const Hy3Run nowhere =
        runTool(QStringList{"from-gtfs", feed, "--route", "10", "-o", dir.filePath(QStringLiteral("none"))});
    EXPECT_EQ(nowhere.code, 1);
    // The missing output folder is reported and not created.
    EXPECT_FALSE(QFileInfo::exists(dir.filePath(QStringLiteral("none"))));
}

// A feed of one route "1" and trip "T" calling at count stops, all of one
// flat fare of 100 yen.
QString generatedFeed(const QTemporaryDir& dir, int count)
{
    // The count is part of the folder name, so feeds of different lengths can share one temporary
    // folder.
    const QString feed = dir.filePath(QStringLiteral("gen") + QString::number(count));
    QDir().mkpath(feed);
    // Only a few columns are given: no zones, which the flat fare does not need, and no times,
    // which costs the route its timetable. Stop k is on line k + 1 in both tables.
    QByteArray stops = "stop_id,stop_name\n";
    QByteArray times = "trip_id,stop_id,stop_sequence\n";
    for (int k = 1; k <= count; ++k) {
        stops += "S" + QByteArray::number(k) + ",停留所" + QByteArray::number(k) + "\n";
        times += "T,S" + QByteArray::number(k) + "," + QByteArray::number(k) + "\n";
    }
    writeFile(feed + "/routes.txt", "route_id,route_long_name\n1,長い系統\n");
    writeFile(feed + "/trips.txt", "route_id,trip_id\n1,T\n");
    writeFile(feed + "/stops.txt", stops);
    writeFile(feed + "/stop_times.txt", times);
    writeFile(feed + "/fare_attributes.txt", "fare_id,price\nF,100\n");
    writeFile(feed + "/fare_rules.txt", "fare_id,route_id\nF,1\n");
    return feed;
}

TEST_F(FromGtfs, StopCountsTheBoardCannotShowWhole)
{
    // Only the end of the message is compared, because it starts with the path of the generated
    // feed.
    const Hy3Run one = import(generatedFeed(dir, 1), {"--route", "1"});
    EXPECT_EQ(one.code, 1);
    EXPECT_TRUE(one.err.endsWith(QStringLiteral("/stop_times.txt: error: line 2, field trip_id: trip \"T\" has one "
                                                "stop only; the board needs two at least\n")))
        << one.err.toStdString();

    const Hy3Run many = import(generatedFeed(dir, 302), {"--route", "1"});
    EXPECT_EQ(many.code, 1);
    EXPECT_TRUE(many.err.endsWith(QStringLiteral("/stop_times.txt: error: line 303, field trip_id: trip \"T\" has "
                                                 "302 stops; a fare table holds at most 301\n")))
        << many.err.toStdString();
    EXPECT_EQ(text(outFiles()), text(QStringList()));

    // 80 stops: tickets 1 to 72 have cells, the later ones none.
    const QString feed = generatedFeed(dir, 80);
    const Hy3Run run = import(feed, {"--route", "1"});
    ASSERT_EQ(run.code, 0) << run.err.toStdString();
    // Its stops have no times: no timetable, and a warning says so.
    EXPECT_EQ(text(run.err),
              text(feed +
                   QStringLiteral("/stop_times.txt: warning: trip \"T\" has 80 stops; the board has 72 "
                                  "fare cells, so tickets 73 to 80 have none\n") +
                   feed +
                   QStringLiteral("/stop_times.txt: warning: trip \"T\" lacks an arrival or departure time "
                                  "(line 2), so no timetable is written\n")));
    // Missing times cost only the timetable; the import still ends with 0 and writes the fare
    // table.
    EXPECT_FALSE(QFile::exists(outFile(QStringLiteral("1tt.csv"))));
    const QStringList lines = records(outFile(QStringLiteral("1.hy3")));
    // Stops the test before the accesses below, which would run past the end of a shorter list.
    ASSERT_EQ(lines.size(), 80);
    EXPECT_EQ(text(lines.at(1)), text(QStringLiteral("停留所2,2,100")));
    // Stop 80 has 79 stops before it but only 72 fares, one for each cell of the board. The record
    // is kept with its ticket number 80 all the same.
    QStringList full = {QStringLiteral("停留所80"), QStringLiteral("80")};
    for (int k = 1; k <= 72; ++k)
        full.append(QStringLiteral("100"));
    EXPECT_EQ(text(lines.at(79)), text(full.join(u',')));
}

// --list alone shows the routes, and with --route the trips of that one. The whole text is
// compared, so the column widths are part of what is tested.
TEST_F(FromGtfs, ListsRoutesAndTheTripsOfARoute)
{
    const QString feed = copyFeed(dir);
    const Hy3Run routes = runTool(QStringList{"from-gtfs", feed, "--list"});
    EXPECT_EQ(routes.code, 0);
    EXPECT_EQ(text(routes.out), text(QStringLiteral("route  trips  stops  name\n"
                                                    "10         3      5  10 桜台車庫 - みなと公園\n"
                                                    "20         1      4  20 環状線, 右回り\n"
                                                    "30         1      3  みなと支線\n"
                                                    "C1         1      3  コミュニティバス\n")));
    const Hy3Run trips = runTool(QStringList{"from-gtfs", feed, "--list", "--route", "10"});
    EXPECT_EQ(trips.code, 0);
    EXPECT_EQ(text(trips.out),
              text(QStringLiteral("route 10 10 桜台車庫 - みなと公園: 3 trip(s); * the trip taken without --trip\n"
                                  "trip   stops  dir leaves  pattern  headsign   from - to\n"
                                  "  100      5  -    07:00  -        みなと公園      桜台車庫 - みなと公園\n"
                                  "* 99       5  -    06:00  -        みなと公園      桜台車庫 - みなと公園\n"
                                  "  101      3  -    08:00  -        JR駅前       桜台車庫 - JR駅前\n")));
}

// Wrong arguments end with code 2 and a pointer to the help, even when the feed itself is sound.
TEST_F(FromGtfs, WrongUsage)
{
    const QString feed = copyFeed(dir);
    struct Case {
        QStringList args;
        const char* message;
    };
    // Several values sit just outside what is allowed: 0 and 100000 for route numbers from 1 to
    // 99999, minute 60, and 20250231, which has eight digits but is no day of the calendar.
    const Case cases[] = {
        {{}, "from-gtfs takes one feed (a .zip file or a folder), got 0"},
        {{feed}, "from-gtfs needs --route ROUTE_ID or --all (--list shows the routes)"},
        {{feed, "--route", "10", "--direction", "2"}, "from-gtfs: --direction takes 0 or 1"},
        {{feed, "--route", "10", "--date", "20250231"}, "from-gtfs: --date takes a date as YYYYMMDD"},
        {{feed, "--route", "10", "--departure", "7:60"}, "from-gtfs: --departure takes a time as HH:MM"},
        {{feed, "--route", "10", "--departure", "07:00:00"}, "from-gtfs: --departure takes a time as HH:MM"},
        {{feed, "--route", "10", "--trip", "99", "--headsign", "x"},
         "from-gtfs: --trip, which names the trip, takes no --headsign"},
        {{feed, "--route", "10", "--number-from", "5"}, "from-gtfs: an import of one route takes no --number-from"},
        {{feed, "--all", "--route", "10"}, "from-gtfs: --all takes no --route"},
        {{feed, "--all", "--number-from", "0"}, "from-gtfs: --number-from takes a route number from 1 to 99999"},
        {{feed, "--all", "--all"}, "from-gtfs: --all given twice"},
        {{feed, "--all", "--list"}, "from-gtfs: --list and --all do not go together"},
        {{feed, "--all", "-o", ""}, "from-gtfs: -o needs a folder"},
        {{feed, "--route", "C1"},
         "from-gtfs: route id 'C1' is no route number the board can enter (1 to 99999); give one with --number"},
        {{feed, "--route", "10", "--number", "100000"}, "from-gtfs: --number takes a route number from 1 to 99999"},
        {{feed, "--route", "10", "--missing-fare", "5"}, "from-gtfs: --missing-fare takes 0 only"},
        {{feed, "--route", "10", "--duplicate-fare", "highest"}, "from-gtfs: --duplicate-fare takes lowest only"},
        {{feed, "--route"}, "from-gtfs: --route needs a value"},
        {{feed, "--route", "10", "--route", "20"}, "from-gtfs: --route given twice"},
        {{feed, "--list", "--list"}, "from-gtfs: --list given twice"},
        {{feed, "--route", "10", "-o", ""}, "from-gtfs: -o needs a folder"},
        {{feed, "--list", "--trip", "99"}, "from-gtfs: --list takes no --trip"},
        {{feed, "--route", "10", "--colour"}, "from-gtfs: unknown option '--colour'"},
        {{feed, feed, "--route", "10"}, "from-gtfs takes one feed (a .zip file or a folder), got 2"},
    };
    for (const Case& c : cases) {
        // Called without the fixture's import(), whose own -o would get in the way of the cases
        // that give an empty one.
        const Hy3Run run = runTool(QStringList{QStringLiteral("from-gtfs")} + c.args);
        EXPECT_EQ(run.code, 2) << c.message;
        EXPECT_EQ(text(run.err), text(QStringLiteral("hy3: ") + QString::fromUtf8(c.message) +
                                      QStringLiteral("\nTry 'hy3 --help'.\n")));
    }
    const Hy3Run missing = runTool({"from-gtfs", dir.filePath(QStringLiteral("nofeed")), "--route", "10"});
    // A feed that does not exist is no wrong usage: the arguments are well formed, so the code is
    // 1 and there is no hint about the help.
    EXPECT_EQ(missing.code, 1);
    EXPECT_EQ(text(missing.err),
              text(dir.filePath(QStringLiteral("nofeed")) + QStringLiteral(": error: no such file or folder\n")));
    EXPECT_TRUE(runTool(QStringList{QStringLiteral("--help")}).out.contains(QStringLiteral("--duplicate-fare lowest")));
}

}  // namespace

// Writes a timetable with the import and reads it with parseTimetable, so the two sides have to
// agree on quoting and on hours from 24 up.
TEST_F(FromGtfs, TimetableQuotesNamesAndKeepsTimesPastMidnight)
{
    const QString feed = copyFeed(dir);
    // As a CSV field this reads 桜台"車庫",北, with both a quote and a comma in the name. It has to be
    // the first stop: the tape starts with the second, so the quotes, which the broadcast data
    // cannot carry, do not stop the import.
    editTable(feed, QStringLiteral("stops.txt"), "桜台車庫", "\"桜台\"\"車庫\"\",北\"");
    // A GTFS trip that runs past midnight goes on counting its hours, so 24:20:00 is twenty past
    // midnight on the following day.
    editTable(feed, QStringLiteral("stop_times.txt"), "99,06:20:00,06:20:00", "99,24:20:00,24:21:30");
    const Hy3Run run = import(feed, {QStringLiteral("--route"), QStringLiteral("10")});
    ASSERT_EQ(run.code, 0) << run.err.toStdString();

    // The board's reader takes the file back as written.
    const QString path = outFile(QStringLiteral("10tt.csv"));
    const Timetable timetable = parseTimetable(readFile(path), path);
    // The elements below are read by index, so a wrong count has to end the test here.
    ASSERT_EQ(timetable.stops.size(), 5u);
    EXPECT_EQ(text(timetable.stops[0].name), "桜台\"車庫\",北");
    // 87600 seconds, counted from the start of the service day. Wrapped at midnight it would be
    // 1200, and the last stop would come before the first.
    EXPECT_EQ(timetable.stops[4].arrivalSeconds, 24 * 3600 + 20 * 60);
    EXPECT_EQ(timetable.stops[4].departureSeconds, 24 * 3600 + 21 * 60 + 30);
}
