/*
 * Exercises the reading of .hy3 fare tables from disk and the in-memory store the records end up
 * in. The file cases put bytes, a pipe or a device link into a temporary folder, run FareTableFile
 * over it and compare the counts, records or error numbers that come out. The reader is stepped in
 * a fixed order: check the file, open it and read the count, read the records, close. The records
 * then go into a FareTable in one call. The last two tests work on a FareTable alone, through
 * single fields and whole-table replacement.
 */
#include "core/FareTableFile.h"
#include "core/FareTable.h"
#include "platform/VbError.h"
#include "tests/faretable/Hy3Bytes.h"

#include <QTemporaryDir>
#include <fcntl.h>
#include <future>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// The reading steps in the order the route set uses them, ending in the
// copy into the store.
int16_t loadRoute(FareTable& io, const QString& path)
{
    FareTableFile file(path);
    file.checkExists();
    const int16_t count = file.openAndReadCount();
    std::vector<StopRecord> records = file.readRecords(count);
    file.close();
    // Reached only when every reading step has returned. An exception from any of them skips this
    // call, so io keeps the stops it had.
    io.replaceStops(records);
    return count;
}

// Turns a thrown VbError into its number so that an error case fits in one comparison. 0 means
// nothing was thrown; exceptions of other types pass through to the caller.
int errorNumber(const std::function<void()>& action)
{
    try {
        action();
    } catch (const VbError& e) {
        return e.number();
    }
    return 0;
}

// GoogleTest builds a new fixture for each test, so every test starts with its own folder and an
// empty store, and names such as 12.hy3 can recur between tests.
class FareTableFileTest : public ::testing::Test {
protected:
    // Writing a name a second time replaces the earlier content, which the loops over cases rely
    // on. A failed write is reported but does not stop the test.
    QString write(const QString& name, const QByteArray& bytes)
    {
        const QString path = dir.filePath(name);
        Hy3Bytes f;
        f.bytes = bytes;
        EXPECT_TRUE(f.writeTo(path));
        return path;
    }
    QString write(const QString& name, const Hy3Bytes& f) { return write(name, f.bytes); }

    QTemporaryDir dir;
    FareTable io;
};

TEST_F(FareTableFileTest, ReadsTheLayoutByteForByte)
{
    // Two records: "バス停" in code page 932 with ticket 7, and a record
    // with an empty name (304 bytes), followed by bytes the reader ignores.
    QByteArray bytes = QByteArray::fromHex("0200"  // count 2
                                           "0600"
                                           "836f835892e2"  // L = 6, バス停
                                           "0700"          // ticket 7
                                           "aa00"
                                           "ffff"
                                           "fbff");  // columns 1..3: 170, -1, -5
    bytes.append(QByteArray(2 * 146, '\0'));         // columns 4..149
    // Low byte first: 34 12 on disk is 0x1234 in memory.
    bytes.append(QByteArray::fromHex("3412"));       // column 150: 0x1234
    const qsizetype secondRecord = bytes.size();
    bytes.append(QByteArray::fromHex("0000"
                                     "0080"));  // L = 0, ticket -32768
    bytes.append(QByteArray::fromHex("ff7f"));  // column 1: 32767
    bytes.append(QByteArray(2 * 149, '\0'));
    // 2 bytes of name length, 2 of ticket number and 150 * 2 of columns make 304, so a record with
    // a name of n bytes takes 304 + n.
    EXPECT_EQ(bytes.size() - secondRecord, 304);
    bytes.append("trailing garbage");

    const QString path = write("12.hy3", bytes);
    FareTableFile file(path);
    file.checkExists();
    ASSERT_EQ(file.openAndReadCount(), 2);
    const std::vector<StopRecord> records = file.readRecords(2);
    ASSERT_EQ(records.size(), 2u);
    EXPECT_EQ(records[0].name, QStringLiteral("バス停"));
    EXPECT_EQ(records[0].ticketNo, 7);
    // Columns are numbered from 1 in the file layout but from 0 in the array, so column 150 is
    // columns[149].
    EXPECT_EQ(records[0].columns[0], 170);
    EXPECT_EQ(records[0].columns[1], -1);
    EXPECT_EQ(records[0].columns[2], -5);
    EXPECT_EQ(records[0].columns[3], 0);
    EXPECT_EQ(records[0].columns[149], 0x1234);
    EXPECT_EQ(records[1].name, QString());
    EXPECT_EQ(records[1].ticketNo, -32768);
    EXPECT_EQ(records[1].columns[0], 32767);
    EXPECT_EQ(records[1].columns[149], 0);

    io.replaceStops(records);
    EXPECT_EQ(io.stops[0], records[0]);
    EXPECT_EQ(io.stops[1], records[1]);
    EXPECT_EQ(io.stops[2], StopRecord{});
}

TEST_F(FareTableFileTest, CountIsSigned)
{
    struct Case {
        const char* hex;
        int16_t count;
    };
    // The files hold nothing but the two count bytes. 2e 01 is 0x012E = 302, one more than the
    // store holds, and is still returned as read: the range is checked in readRecords.
    for (const Case& c : {Case{"ffff", -1}, Case{"0080", -32768}, Case{"2d01", 301}, Case{"2e01", 302}}) {
        FareTableFile file(write("c.hy3", QByteArray::fromHex(c.hex)));
        EXPECT_EQ(file.openAndReadCount(), c.count) << c.hex;
    }
}

TEST_F(FareTableFileTest, OneRecordAndTheFullTable)
{
    EXPECT_EQ(loadRoute(io, write("1.hy3", numberedRoute(1))), 1);
    EXPECT_EQ(io.stops[0].name, QStringLiteral("S1"));
    EXPECT_EQ(io.stops[1], StopRecord{});

    EXPECT_EQ(loadRoute(io, write("301.hy3", numberedRoute(301))), 301);
    for (int r : {1, 2, 150, 300, 301}) {
        const StopRecord& e = io.stops[r - 1];
        EXPECT_EQ(e.name, QStringLiteral("S%1").arg(r));
        EXPECT_EQ(e.ticketNo, r);
        // The largest value here is 301 * 100 + 3 = 30103, which still fits a signed 16-bit
        // column.
        EXPECT_EQ(e.columns[0], r * 100 + 1);
        EXPECT_EQ(e.columns[2], r * 100 + 3);
        EXPECT_EQ(e.columns[149], -r);
    }
}

TEST_F(FareTableFileTest, AShorterRouteLeavesTheRestOfTheStoreEmpty)
{
    loadRoute(io, write("a.hy3", numberedRoute(5)));
    loadRoute(io, write("b.hy3", numberedRoute(2)));
    EXPECT_EQ(io.stops[1].name, QStringLiteral("S2"));
    // Stops 3 to 5 were filled by a.hy3, so a copy that overwrote only the first two would show up
    // here.
    for (int r = 3; r <= 301; ++r)
        EXPECT_EQ(io.stops[r - 1], StopRecord{}) << r;
}

TEST_F(FareTableFileTest, CutOffFilesAreRejectedAndNothingIsTakenOver)
{
    // Record 1 "S1" spans offsets 2..307, record 2 "S2" 308..613.
    const QByteArray whole = numberedRoute(2).bytes;
    ASSERT_EQ(whole.size(), 2 + 2 * 306);
    // The offset expected is where the unreadable field starts, not where the file ends. Cut to 7
    // bytes, the ticket number starts at 2 + 2 + 2 = 6 and has only one of its two bytes.
    struct Case {
        qsizetype length;
        const char* where;  // expected in the description
    };
    const Case cases[] = {
        {1, "オフセット 0"},                                // inside the count
        {2, "1 件目の記録の停留所名の長さがオフセット 2"},  // no record at all
        {3, "1 件目の記録の停留所名の長さがオフセット 2"},
        {5, "1 件目の記録の停留所名がオフセット 4"},
        {7, "1 件目の記録の整理券番号がオフセット 6"},
        {100, "1 件目の記録のデータ列がオフセット 8"},
        {310, "2 件目の記録の停留所名がオフセット 310"},
        {whole.size() - 1, "2 件目の記録のデータ列がオフセット 314"},
    };
    // Three stops are loaded first so that even a partly copied cut file would differ from the
    // saved state.
    loadRoute(io, write("old.hy3", numberedRoute(3)));
    const FareTable before = io;
    for (const Case& c : cases) {
        const QString path = write("cut.hy3", whole.left(c.length));
        try {
            loadRoute(io, path);
            ADD_FAILURE() << "accepted a file cut to " << c.length << " bytes";
        } catch (const VbError& e) {
            EXPECT_EQ(e.number(), vberr::InputPastEnd);
            EXPECT_TRUE(e.description().startsWith(vbErrorDescription(vberr::InputPastEnd)));
            EXPECT_TRUE(e.description().contains(QString::fromUtf8(c.where)))
                << c.length << ": " << e.description().toStdString();
            EXPECT_TRUE(e.description().contains(QStringLiteral("cut.hy3")));
        }
        EXPECT_EQ(io.stops, before.stops) << c.length;
    }
}

TEST_F(FareTableFileTest, ANameLengthRunningPastTheEndIsRejected)
{
    Hy3Bytes f;
    // The length claims 65535 bytes and only 5 follow. u16 returns f itself, so the append lands
    // in f.
    f.i16(1).u16(0xFFFF).bytes.append("short");
    EXPECT_EQ(errorNumber([&] { loadRoute(io, write("long.hy3", f)); }), vberr::InputPastEnd);
}

TEST_F(FareTableFileTest, MissingFileAndCaseInsensitiveName)
{
    const QString missing = dir.filePath("99.hy3");
    EXPECT_EQ(errorNumber([&] { FareTableFile(missing).checkExists(); }), vberr::FileNotFound);
    // Checking for a file must not create it.
    EXPECT_FALSE(QFile::exists(missing));
    EXPECT_EQ(errorNumber([&] { FareTableFile(missing).openAndReadCount(); }), vberr::FileNotFound);
    // A folder that does not exist is a path not found, not a missing table.
    EXPECT_EQ(errorNumber([&] { FareTableFile(dir.filePath("nowhere/12.hy3")).checkExists(); }), vberr::PathNotFound);

    // Only the upper-case name is on disk, so on a case-sensitive file system the load below
    // succeeds only if the reader matches names regardless of case.
    write("12.HY3", numberedRoute(2));
    EXPECT_EQ(loadRoute(io, dir.filePath("12.hy3")), 2);
}

TEST_F(FareTableFileTest, ANamedPipeIsRefusedWithoutWaitingForAWriter)
{
    // Opening a pipe for reading blocks until someone writes to it; the
    // reader must treat it as no file instead of hanging the window thread.
    const QString pipe = dir.filePath("12.hy3");
    ASSERT_EQ(mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
    // Runs on a second thread so that a blocked open can be timed out here.
    auto check =
        std::async(std::launch::async, [&] { return errorNumber([&] { FareTableFile(pipe).checkExists(); }); });
    if (check.wait_for(std::chrono::seconds(5)) != std::future_status::ready) {
        // Release the blocked open so that the test can end.
        const int writer = ::open(QFile::encodeName(pipe).constData(), O_WRONLY | O_NONBLOCK);
        // A non-blocking open for writing succeeds only while a reader has the pipe open or is
        // waiting to; otherwise it fails and there is nothing to close.
        if (writer >= 0)
            ::close(writer);
        ADD_FAILURE() << "CheckExists blocked on a named pipe";
    }
    EXPECT_EQ(check.get(), vberr::FileNotFound);

    // A device node counts as missing too (reading /dev/zero would never end).
    const QString device = dir.filePath("13.hy3");
    ASSERT_EQ(symlink("/dev/zero", QFile::encodeName(device).constData()), 0);
    EXPECT_EQ(errorNumber([&] { FareTableFile(device).checkExists(); }), vberr::FileNotFound);
}

TEST_F(FareTableFileTest, CountsOutsideTheStoreAreNotRead)
{
    FareTableFile file(write("big.hy3", numberedRoute(2)));
    file.openAndReadCount();
    // The requested count is judged against the store's 301 stops. Neither refusal spoils the open
    // file: the request for 0 records below still succeeds.
    EXPECT_EQ(errorNumber([&] { file.readRecords(302); }), vberr::SubscriptOutOfRange);
    EXPECT_EQ(errorNumber([&] { file.readRecords(-1); }), vberr::SubscriptOutOfRange);
    EXPECT_TRUE(file.readRecords(0).empty());
}

TEST(FareTable, SetStopFieldColumnsAndIndexErrors)
{
    FareTable io;
    io.setStopField(301, 1, QStringLiteral("終点"));
    io.setStopField(301, 2, 42);
    io.setStopField(301, 3, -7);
    // Store columns are 1 for the name, 2 for the ticket number and 3 to 152 for data columns 1 to
    // 150, so 152 lands in columns[149].
    io.setStopField(301, 152, 150);
    EXPECT_EQ(io.stops[300].name, QStringLiteral("終点"));
    EXPECT_EQ(io.stops[300].ticketNo, 42);
    EXPECT_EQ(io.stops[300].columns[0], -7);
    EXPECT_EQ(io.stops[300].columns[149], 150);

    struct Case {
        int stop, column;
    };
    for (const Case& c : {Case{0, 2}, Case{302, 2}, Case{-1, 2}, Case{1, 0}, Case{1, 153}, Case{1, -3}}) {
        EXPECT_EQ(errorNumber([&] { io.setStopField(c.stop, c.column, 1); }), vberr::SubscriptOutOfRange)
            << c.stop << "," << c.column;
        EXPECT_EQ(errorNumber([&] { io.setStopField(c.stop, c.column, QStringLiteral("x")); }),
                  vberr::SubscriptOutOfRange);
    }
    EXPECT_EQ(errorNumber([&] { io.setStopField(1, 1, 5); }), vberr::TypeMismatch);
    // Text is refused for a numeric column even when it spells a number; no conversion is tried.
    EXPECT_EQ(errorNumber([&] { io.setStopField(1, 3, QStringLiteral("5")); }), vberr::TypeMismatch);
    EXPECT_EQ(errorNumber([&] { io.setStopField(1, 3, 40000); }), vberr::Overflow);
    // The refused writes to stop 1 must have changed nothing.
    EXPECT_EQ(io.stops[0], StopRecord{});
}

TEST(FareTable, ClearStopsAndTooManyRecords)
{
    FareTable io;
    io.replaceStops({StopRecord{QStringLiteral("a"), 1, {}}});
    // The last column of the last stop, so that clearing has to reach the far end of the store.
    io.stops[300].columns[149] = 9;
    io.clearStops();
    for (const StopRecord& e : io.stops)
        EXPECT_EQ(e, StopRecord{});

    io.replaceStops({StopRecord{QStringLiteral("kept"), 1, {}}});
    const std::vector<StopRecord> tooMany(302);
    EXPECT_EQ(errorNumber([&] { io.replaceStops(tooMany); }), vberr::SubscriptOutOfRange);
    // The size must be refused before the first record is overwritten.
    EXPECT_EQ(io.stops[0].name, QStringLiteral("kept"));
}

}  // namespace
