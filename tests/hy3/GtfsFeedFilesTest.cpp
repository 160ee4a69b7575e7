// The files of a feed that are not what they seem: a table that is a named
// pipe, a folder or a link that leads nowhere, an archive with two entries
// of one name or with its tables in a folder, a header naming a column
// twice; any zip feed when libzip cannot be loaded. Each is refused naming
// the file and the real cause, without blocking, or read where it is.
#include "tests/hy3/GtfsFixture.h"
#include "tests/hy3/Hy3Run.h"
#include "tools/hy3/ZipLibrary.h"

#include <iostream>
#include <sys/stat.h>

namespace {

struct Entry {
    QString name;
    QByteArray bytes;
};

void zipEntries(const QString& zipPath, const std::vector<Entry>& entries)
{
    int error = 0;
    zip_t* zip = zip_open(QFile::encodeName(zipPath).constData(), ZIP_CREATE | ZIP_TRUNCATE, &error);
    ASSERT_TRUE(zip) << error;
    for (const Entry& e : entries) {
        zip_source_t* source = zip_source_buffer(zip, e.bytes.constData(), zip_uint64_t(e.bytes.size()), 0);
        ASSERT_GE(zip_file_add(zip, e.name.toUtf8().constData(), source, ZIP_FL_ENC_UTF_8), 0) << zip_strerror(zip);
    }
    ASSERT_EQ(zip_close(zip), 0) << zip_strerror(zip);
}

// The tables of the fixture feed as entries, each name behind prefix.
std::vector<Entry> feedEntries(const QString& prefix)
{
    std::vector<Entry> entries;
    for (const QString& file : QDir(kFeedFixture).entryList(QDir::Files))
        entries.push_back({prefix + file, readFile(kFeedFixture + u'/' + file)});
    return entries;
}

class FeedFiles : public ::testing::Test {
protected:
    FeedFiles() { QDir().mkpath(out()); }

    QString out() const { return dir.filePath(QStringLiteral("out")); }

    Hy3Run import(const QString& feed)
    {
        return runTool(QStringList{QStringLiteral("from-gtfs"), feed, QStringLiteral("-o"), out(),
                                   QStringLiteral("--route"), QStringLiteral("10")});
    }

    void expectRefused(const QString& feed, const QString& message)
    {
        const Hy3Run run = import(feed);
        EXPECT_EQ(run.code, 1) << message.toStdString();
        EXPECT_EQ(text(run.err), text(message + u'\n'));
        EXPECT_TRUE(QDir(out()).isEmpty());
    }

    QTemporaryDir dir;
};

TEST_F(FeedFiles, ATableThatIsNoFileIsRefusedForWhatItIs)
{
    struct Case {
        const char* what;
        std::function<void(const QString& path)> make;
        const char* message;  // after "<feed>/stops.txt: error: "
    };
    const Case cases[] = {
        {"named pipe", [](const QString& p) { ASSERT_EQ(::mkfifo(QFile::encodeName(p).constData(), 0600), 0); },
         "cannot open: not a regular file (a named pipe)"},
        {"folder", [](const QString& p) { ASSERT_TRUE(QDir().mkpath(p)); },
         "cannot open: not a regular file (a directory)"},
        {"link to itself", [](const QString& p) { ASSERT_TRUE(QFile::link(p, p)); },
         "cannot open: Too many levels of symbolic links"},
        {"link to nothing", [](const QString& p) { ASSERT_TRUE(QFile::link(p + QStringLiteral(".gone"), p)); },
         "cannot open: No such file or directory"},
    };
    for (const Case& c : cases) {
        QTemporaryDir scratch;
        const QString feed = copyFeed(scratch);
        const QString stops = feed + QStringLiteral("/stops.txt");
        QFile::remove(stops);
        c.make(stops);
        expectRefused(feed, stops + QStringLiteral(": error: ") + QString::fromUtf8(c.message));
    }
}

TEST_F(FeedFiles, AHeaderNamingAColumnTwiceIsRefused)
{
    const QString feed = copyFeed(dir);
    editTable(feed, QStringLiteral("stops.txt"), "stop_lon,", "stop_id,");
    expectRefused(feed, feed + QStringLiteral("/stops.txt: error: line 1: column stop_id is named twice (fields 3 "
                                              "and 6)"));
}

TEST_F(FeedFiles, AnArchiveWithTwoEntriesOfOneNameIsRefusedNamingIt)
{
    // libzip makes no such archive: the second name is changed afterwards.
    const QString zip = dir.filePath(QStringLiteral("feed.zip"));
    std::vector<Entry> entries = feedEntries({});
    entries.push_back({QStringLiteral("stopz.txt"), "stop_id,stop_name\nS1,x\n"});
    zipEntries(zip, entries);
    QByteArray bytes = readFile(zip);
    writeFile(zip, bytes.replace("stopz.txt", "stops.txt"));
    expectRefused(zip, zip + QStringLiteral(": error: the archive holds two entries named \"stops.txt\" (entries 5 "
                                            "and 8); refused"));
}

TEST_F(FeedFiles, AnArchiveWithItsTablesInOneFolderIsReadFromThere)
{
    const QString zip = dir.filePath(QStringLiteral("feed.zip"));
    zipEntries(zip, feedEntries(QStringLiteral("feed-2025/")));
    const Hy3Run run = import(zip);
    EXPECT_EQ(run.code, 0) << text(run.err);
    EXPECT_TRUE(QFileInfo::exists(out() + QStringLiteral("/10.hy3")));

    // A message names the table where it is.
    std::vector<Entry> noStops = feedEntries(QStringLiteral("feed-2025/"));
    std::erase_if(noStops, [](const Entry& e) { return e.name.endsWith(QStringLiteral("/stops.txt")); });
    zipEntries(zip, noStops);
    QDir(out()).removeRecursively();
    QDir().mkpath(out());
    expectRefused(zip, zip + QStringLiteral("/feed-2025/stops.txt: error: the feed has no stops.txt"));

    std::vector<Entry> twice = feedEntries(QStringLiteral("a/"));
    for (Entry& e : feedEntries(QStringLiteral("b/")))
        twice.push_back(e);
    zipEntries(zip, twice);
    expectRefused(zip, zip + QStringLiteral(": error: routes.txt is in 2 folders of the archive (a/, b/), not at its "
                                            "top; which of them is the feed?"));
}

TEST_F(FeedFiles, AZipFeedIsRefusedNamingTheLibraryWhenLibzipCannotBeLoaded)
{
    const QString zip = dir.filePath(QStringLiteral("feed.zip"));
    zipEntries(zip, feedEntries({}));
    // In a fresh process, where the import has not loaded libzip yet (this
    // test links it to write archives; the name is what the import opens).
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            if (!ziplib::soname().replace("libzip-absent.so.4"))
                std::exit(2);
            const Hy3Run refused = import(zip);
            std::cerr << text(refused.err);
            const bool nothingWritten = QDir(out()).isEmpty();
            // A feed folder needs no libzip.
            const Hy3Run folder = import(copyFeed(dir));
            std::exit(refused.code == 1 && nothingWritten && folder.code == 0 ? 0 : 1);
        },
        ::testing::ExitedWithCode(0),
        "/feed\\.zip: error: libzip-absent\\.so\\.4 could not be loaded \\(or lacks a function the import calls\\), so no "
        "zip feed can be read\n");
}

}  // namespace
