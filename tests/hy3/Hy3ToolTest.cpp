/*
 * Runs hy3's build, check and dump commands through runTool and compares exit code, printed text
 * and written bytes with what is expected. The Hy3Tool fixture supplies a temporary folder: write
 * puts an input there, the command gets its path, and read fetches the result. Exit code 0 covers
 * success, also with warnings, 1 a file that is refused or cannot be opened or written, and 2 a
 * wrong command line. Expected sizes and offsets rest on the layout: a 2-byte record count, then
 * for each record 304 bytes plus its name.
 */
#include "tests/faretable/Hy3Bytes.h"
#include "tests/hy3/Hy3Run.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <dirent.h>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Entries of a folder however they are named (QDir skips names that are
// not UTF-8).
int entriesOf(const QByteArray& folder)
{
    DIR* d = ::opendir(folder.constData());
    int count = 0;
    // readdir also yields . and .., which are left out of the count; a folder that failed to open
    // ends the loop at once and gives 0.
    while (const dirent* entry = d ? ::readdir(d) : nullptr)
        count += qstrcmp(entry->d_name, ".") != 0 && qstrcmp(entry->d_name, "..") != 0;
    if (d)
        ::closedir(d);
    return count;
}

class Hy3Tool : public ::testing::Test {
protected:
    QString path(const QString& name) const { return dir.filePath(name); }

    // Replaces a file of that name, so loops can reuse one. QFile's destructor flushes and closes
    // it on return, before a command opens it.
    QString write(const QString& name, const QByteArray& bytes) const
    {
        QFile f(path(name));
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
        return f.fileName();
    }

    QByteArray read(const QString& name) const
    {
        QFile f(path(name));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }

    QTemporaryDir dir;
};

TEST_F(Hy3Tool, BuildWritesTheLayout)
{
    // The # line is skipped and the third name loses its quotes. The four commas after its 170
    // leave columns 3 to 5 empty, which become 0, and put -1 in column 6.
    write("r.csv", "# three stops\n中央車庫,1\n市役所前,2,170\n\"駅前（終点）\",3,210,170,,,,-1\n");
    const Hy3Run run = runTool({"build", path("r.csv"), path("r.hy3")});
    ASSERT_EQ(run.code, 0) << run.err.toStdString();
    EXPECT_TRUE(run.out.contains(QStringLiteral("3 stops")));

    Hy3Bytes expected;
    expected.i16(3)
        .record(QByteArray::fromHex("9286899b8ed48cc9"), 1)                                          // 中央車庫
        .record(QByteArray::fromHex("8e7396f08f8a914f"), 2, {{1, 170}})                              // 市役所前
        .record(QByteArray::fromHex("8977914f81698f49935f816a"), 3, {{1, 210}, {2, 170}, {6, -1}});  // 駅前（終点）
    EXPECT_EQ(read("r.hy3").toHex().toStdString(), expected.bytes.toHex().toStdString());
}

TEST_F(Hy3Tool, BuildDumpBuildGivesTheSameBytes)
{
    // Quotes keep the comma in the first name and stop the second from being a comment. The
    // unquoted third loses its leading blanks but keeps the full-width space inside.
    write("a.csv", "\"a, \"\"quoted\"\"\",-1,-1,0,0,7\n\"#not a comment\",2\n  空白（　）,3,0,0,0\n\"\",4,1\n");
    ASSERT_EQ(runTool({"build", path("a.csv"), path("a.hy3")}).code, 0);
    const Hy3Run dump = runTool({"dump", path("a.hy3"), "--csv"});
    ASSERT_EQ(dump.code, 0);
    write("b.csv", dump.out.toUtf8());
    ASSERT_EQ(runTool({"build", path("b.csv"), path("b.hy3")}).code, 0);
    EXPECT_EQ(read("b.hy3"), read("a.hy3"));
    // read gives an empty array for a missing file, so two missing files would compare equal
    // above.
    EXPECT_FALSE(read("a.hy3").isEmpty());

    const Hy3Run table = runTool({"dump", path("a.hy3")});
    EXPECT_EQ(table.code, 0);
    EXPECT_TRUE(table.out.contains(QStringLiteral("stop   3  ticket   3  空白（　）")));
    // The first stop's numbers -1,-1,0,0,7 are its ticket number and then columns 1 to 4, so the
    // row for columns 1 to 12 starts with -1 0 0 7.
    EXPECT_TRUE(table.out.contains(QStringLiteral("1-12:     -1      0      0      7")));
}

TEST_F(Hy3Tool, FileNamesArePrintedAsTheyAre)
{
    // A name holding %1 or %2 must not take the place of a number.
    const QString csv = write("%1%2.csv", "a,1\nb,2\n");
    const QString hy3 = path("r%1%2.hy3");
    const Hy3Run build = runTool({"build", csv, hy3});
    // 612 is the 2-byte count plus two records of 305 bytes: a 2-byte name length, a 1-byte name,
    // a 2-byte ticket number and 150 columns of 2 bytes.
    EXPECT_EQ(build.out.toStdString(), (hy3 + ": 2 stops, 612 bytes\n").toStdString());
    const Hy3Run check = runTool({"check", hy3});
    EXPECT_EQ(check.out.toStdString(), (hy3 + ": ok, 2 stops; sections 1 to 1 can be set\n").toStdString());
    EXPECT_TRUE(runTool({"dump", hy3}).out.startsWith(hy3 + ": 2 stops\n"));
    EXPECT_TRUE(runTool({"dump", hy3, "--csv"}).out.startsWith("# r%1%2.hy3: 2 stops\n"));
    const QString bad = write("%2.csv", "a,%1\n");
    EXPECT_EQ(runTool({"build", bad, hy3}).err.toStdString(),
              (bad + ": error: line 1, field 2 (ticket number): \"%1\" is not a whole number\n").toStdString());
}

TEST_F(Hy3Tool, FilesNamedInShiftJisBytesAreFound)
{
    // 駅前.csv and 駅前.hy3 as copied from Windows: Shift-JIS bytes, which are
    // not UTF-8, so no QString holds these names.
    const QByteArray folder = QFile::encodeName(dir.path()) + '/';
    // Bytes 77 and 4F are also ASCII w and O, so these letters remain in the printed names below
    // while 89 and 91 each turn into U+FFFD.
    const QByteArray csv = folder + "\x89\x77\x91\x4f.csv";
    const QByteArray hy3 = folder + "\x89\x77\x91\x4f.hy3";
    const int fd = ::open(csv.constData(), O_WRONLY | O_CREAT, 0644);
    ASSERT_GE(fd, 0);
    ASSERT_EQ(::write(fd, "a,1\nb,2\n", 8), 8);
    ::close(fd);

    // The list type is spelled out so that the arguments reach the tool as these bytes; the
    // QStringList overload would send them through QFile::encodeName.
    const Hy3Run build = runTool(QList<QByteArray>{"build", csv, hy3});
    EXPECT_EQ(build.code, 0) << build.err.toStdString();
    struct stat written {};
    ASSERT_EQ(::stat(hy3.constData(), &written), 0);
    EXPECT_EQ(written.st_size, 612);
    EXPECT_EQ(entriesOf(folder), 2) << "no temporary file is left behind";
    EXPECT_EQ(runTool(QList<QByteArray>{"check", hy3}).code, 0);
    // The CSV stays UTF-8: its comment shows the name's odd bytes as U+FFFD.
    const Hy3Run csvDump = runTool(QList<QByteArray>{"dump", hy3, "--csv"});
    EXPECT_TRUE(csvDump.out.startsWith(QString::fromUtf8("# \uFFFDw\uFFFDO.hy3: 2 stops\n")))
        << csvDump.out.toStdString();

    const Hy3Run missing = runTool(QList<QByteArray>{"check", folder + "\x89\x77.hy3"});
    EXPECT_EQ(missing.code, 1);
    EXPECT_TRUE(missing.err.endsWith(QStringLiteral("\uFFFDw.hy3: error: cannot open: No such file or directory\n")))
        << missing.err.toStdString();
    // The input is readable but the folder nowhere does not exist, so the failure comes from the
    // output.
    const Hy3Run unwritable = runTool(QList<QByteArray>{"build", csv, folder + "nowhere/x.hy3"});
    EXPECT_EQ(unwritable.code, 1);
    EXPECT_TRUE(
        unwritable.err.endsWith(QStringLiteral("nowhere/x.hy3: error: cannot write: No such file or directory\n")))
        << unwritable.err.toStdString();
}

TEST_F(Hy3Tool, BadCsvIsReportedAndNothingIsWritten)
{
    QByteArray tooMany;
    for (int r = 1; r <= 302; ++r)
        tooMany += "停留所" + QByteArray::number(r) + "," + QByteArray::number(r) + ",170\n";
    struct Case {
        QByteArray csv;
        const char* message;
    };
    // Field numbers count the name and the ticket number, so field 3 is column 1 and field 4 is
    // column 2. 40000 lies above 32767, the largest signed 16-bit value.
    const Case cases[] = {
        {"a,1\nb,2,一七〇\n", "x.csv: error: line 2, field 3 (column 1): \"一七〇\" is not a whole number"},
        {"a,1\nb,2,170,40000\n", "x.csv: error: line 2, field 4 (column 2): 40000 is outside the 16-bit range"},
        {tooMany, "x.csv: error: line 302: stop 302: a route holds at most 301 stops"},
        // the board refuses a table of only the terminal, and so does check
        {"# one stop\n終点,1,170\n", "x.csv: error: only one stop (the terminal)"},
    };
    for (const Case& c : cases) {
        write("x.csv", c.csv);
        const Hy3Run run = runTool({"build", path("x.csv"), path("x.hy3")});
        EXPECT_EQ(run.code, 1);
        // The messages start with x.csv, so path() turns each into the full path followed by the
        // error text.
        EXPECT_TRUE(run.err.contains(path(QString::fromUtf8(c.message)))) << run.err.toStdString();
        EXPECT_FALSE(QFile::exists(path("x.hy3")));
    }
    // A device says it holds 0 bytes and may never end: it is refused unread,
    // and so is a file longer than any route table, before it is read.
    const Hy3Run endless = runTool({"build", "/dev/zero", path("x.hy3")});
    EXPECT_EQ(endless.code, 1);
    EXPECT_EQ(endless.err.toStdString(), "/dev/zero: error: cannot open: not a regular file (a character device)\n");
    EXPECT_FALSE(QFile::exists(path("x.hy3")));
    const QString huge = write("huge.csv", "a,1\n");
    ASSERT_TRUE(QFile::resize(huge, qint64{64} * 1024 * 1024 + 1));
    const Hy3Run tooLong = runTool({"build", huge, path("x.hy3")});
    EXPECT_EQ(tooLong.code, 1);
    EXPECT_EQ(tooLong.err, huge + QStringLiteral(": error: larger than 64 MiB; not a route table\n"));
    EXPECT_FALSE(QFile::exists(path("x.hy3")));
    const Hy3Run missing = runTool({"build", path("none.csv"), path("x.hy3")});
    EXPECT_EQ(missing.code, 1);
    EXPECT_TRUE(missing.err.contains(QStringLiteral("cannot open")));
}

TEST_F(Hy3Tool, CheckSaysWhyTheBoardRefusesAFile)
{
    const QByteArray good = numberedRoute(2).bytes;  // records at offsets 2 and 308
    struct Case {
        QByteArray bytes;
        int code;
        const char* message;
    };
    // Counts are little-endian signed 16-bit: FE FF is -2 and 2E 01 is 0x012E, 302. Names in good
    // are 2 bytes long, so record 2 has its columns from 308 + 2 + 2 + 2 = 314 to 614, and a cut
    // at 600 falls in them; a cut at 309 leaves one byte of its name length. The message gives the
    // offset where the broken part starts. 81 alone is only the first half of a two-byte
    // character.
    const Case cases[] = {
        {good, 0, "ok, 2 stops; sections 1 to 1 can be set"},
        {good + "xyz", 0, "warning: 3 bytes after the last record, from byte offset 614"},
        {numberedRoute(1).bytes, 1, "error: only one record (the terminal)"},
        {QByteArray::fromHex("0000"), 1, "error: record count 0 at byte offset 0"},
        {QByteArray::fromHex("feff"), 1, "error: record count -2 at byte offset 0 is negative"},
        {QByteArray::fromHex("2e01"), 1, "error: record count 302 at byte offset 0: the board holds at most 301"},
        {QByteArray::fromHex("02"), 1, "error: the record count at byte offset 0 is cut off: the file has 1 bytes"},
        {good.left(600), 1,
         "error: record 2 is cut off at byte offset 314, in its columns; the file ends at byte offset 600"},
        {good.left(309), 1, "error: record 2 is cut off at byte offset 308, in its name length"},
        {Hy3Bytes().i16(2).record("\x81", 1).record("ok", 2).bytes, 0,
         "warning: record 1: the name is not valid Shift-JIS"},
    };
    for (const Case& c : cases) {
        const QString file = write("c.hy3", c.bytes);
        const Hy3Run run = runTool({"check", file});
        EXPECT_EQ(run.code, c.code) << c.message;
        // The ok line goes to stdout, warnings and errors to stderr; the two are joined so that
        // one comparison serves each case.
        EXPECT_TRUE((run.out + run.err).contains(file + ": " + QString::fromUtf8(c.message)))
            << "expected: " << c.message << "\ngot: " << (run.out + run.err).toStdString();
    }
    EXPECT_EQ(runTool({"check", path("missing.hy3")}).code, 1);

    // A valid count, then a terabyte (a hole): the records are read, the
    // rest only counted, never read.
    const QString vast = write("vast.hy3", good);
    ASSERT_TRUE(QFile::resize(vast, qint64{1} << 40));
    const Hy3Run run = runTool({"check", vast});
    EXPECT_EQ(run.code, 0) << run.err.toStdString();
    // The file has 1099511627776 bytes, so 1099511627162 follow the last record, a number that
    // needs more than 32 bits.
    EXPECT_TRUE(run.err.contains(
        vast +
        QStringLiteral(": warning: %1 bytes after the last record, from byte offset 614").arg((qint64{1} << 40) - 614)))
        << run.err.toStdString();
}

TEST_F(Hy3Tool, DumpRefusesAFileItCannotReadWhole)
{
    // 400 lies inside record 2's columns, which run from 314 to 614. Record 1 is whole, yet stdout
    // must stay empty: a partial CSV is not printed.
    const QString file = write("cut.hy3", numberedRoute(2).bytes.left(400));
    const Hy3Run run = runTool({"dump", file, "--csv"});
    EXPECT_EQ(run.code, 1);
    EXPECT_TRUE(run.out.isEmpty());
    EXPECT_TRUE(run.err.contains(QStringLiteral("record 2 is cut off")));
}

TEST_F(Hy3Tool, DumpAsCsvRefusesNamesThatWouldNotBuildBack)
{
    // Record 1's name is not valid Shift-JIS (85 40 is unassigned), record
    // 2's holds a line break, records 3 and 4 hold the NEC row 13 and the
    // NEC-selected IBM form of characters that Shift-JIS writes as 81 E0 and
    // FA 5C: a CSV of them would build another file. Record 5 holds those
    // written forms and comes back whole.
    Hy3Bytes f;
    f.i16(5)
        .record(QByteArray::fromHex("854041"), 1)
        .record("a\nb", 2)
        .record(QByteArray::fromHex("8790"), 3)
        .record(QByteArray::fromHex("41ed40"), 4)
        .record(QByteArray::fromHex("81e0fa5c"), 5);
    const QString file = write("odd.hy3", f.bytes);

    const Hy3Run csv = runTool({"dump", file, "--csv"});
    EXPECT_EQ(csv.code, 1);
    // One run reports all four bad names, and no CSV comes out at all, not even the line for
    // record 5, which would convert back.
    EXPECT_TRUE(csv.out.isEmpty()) << csv.out.toStdString();
    for (const char* record : {"record 1:", "record 2:", "record 3: the name \"≒\"", "record 4: the name \"A纊\""})
        EXPECT_TRUE(csv.err.contains(QString::fromUtf8(record))) << record << "\n" << csv.err.toStdString();
    EXPECT_FALSE(csv.err.contains(QStringLiteral("record 5:")));

    // The readable table shows them, and says what is odd about record 1.
    const Hy3Run table = runTool({"dump", file});
    EXPECT_EQ(table.code, 0);
    EXPECT_TRUE(table.out.contains(QStringLiteral("ticket   5  ≒纊")));
    EXPECT_TRUE(table.err.contains(QStringLiteral("warning: record 1: the name is not valid Shift-JIS")))
        << table.err.toStdString();
}

TEST(Hy3Usage, ExitCodes)
{
    struct Case {
        QStringList args;
        int code;
        const char* message;
    };
    // A missing file would give 1, so 2 shows that the command line itself was refused. Options
    // may stand before or after the file name, and --csv is unknown to check because it belongs to
    // dump. Help after a command needs no file name and gives 0.
    const Case cases[] = {
        {{}, 2, "no command given"},
        {{"frob"}, 2, "unknown command 'frob'"},
        {{"build", "only.csv"}, 2, "build takes 2 file name(s), got 1"},
        {{"check", "a.hy3", "b.hy3"}, 2, "check takes 1 file name(s), got 2"},
        {{"check", "a.hy3", "--csv"}, 2, "check: unknown option '--csv'"},
        {{"dump", "--verbose", "a.hy3"}, 2, "dump: unknown option '--verbose'"},
        {{"dump", "--csv", "a.hy3", "--csv"}, 2, "dump: --csv given twice"},
        {{"--help"}, 0, "hy3 build ROUTE.csv OUT.hy3"},
        {{"dump", "-h"}, 0, "\"駅前（終点）\",3,210,170"},
    };
    for (const Case& c : cases) {
        const Hy3Run run = runTool(c.args);
        EXPECT_EQ(run.code, c.code) << c.args.join(u' ').toStdString();
        EXPECT_TRUE((run.out + run.err).contains(QString::fromUtf8(c.message))) << (run.out + run.err).toStdString();
    }
}

TEST(Hy3Usage, VersionIsOneLineOfNameAndProjectVersion)
{
    // QStringList is named because braces holding only a string literal would fit both overloads
    // of runTool.
    const Hy3Run run = runTool(QStringList{"--version"});
    EXPECT_EQ(run.code, 0);
    EXPECT_EQ(run.out,
              QStringLiteral("hy3 %1.%2.%3\n").arg(FB_VERSION_MAJOR).arg(FB_VERSION_MINOR).arg(FB_VERSION_PATCH));
    EXPECT_TRUE(run.err.isEmpty()) << run.err.toStdString();
    EXPECT_TRUE(runTool(QStringList{"--help"}).out.contains(QStringLiteral("hy3 --version")));
}

}  // namespace
