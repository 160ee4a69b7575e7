// The 4sp tool: check names every fault by line and column, render writes
// the ticket the board would show, and wrong usage says what is wrong.
#include "companion/plugin/PluginFile.h"
#include "companion/plugin/TicketRenderer.h"
#include "tests/support/FullDisk.h"
#include "tests/support/TempFolder.h"
#include "tools/4sp/FourSpCommands.h"

#include <QFile>
#include <QImage>
#include <cstring>
#include <gtest/gtest.h>
#include <sstream>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

namespace {

// The code starts at -1, which none of the tests expects, so a run that was never filled in cannot
// pass for a real exit code.
struct ToolRun {
    int code = -1;
    QString out;
    QString err;
};

// Calls the tool's entry function inside the test process, with string streams in place of the
// standard ones. Both outputs are read as UTF-8, which the Japanese names and the × sign in the
// expected texts rely on.
ToolRun runTool(const QStringList& args)
{
    std::ostringstream out;
    std::ostringstream err;
    ToolRun run;
    run.code = run4sp(args, out, err);
    run.out = QString::fromStdString(out.str());
    run.err = QString::fromStdString(err.str());
    return run;
}

// FB_SOURCE_DIR has to be a string literal, as it is joined to the path at compile time. The
// sizes, ranges and counts expected below come from this plug-in, so a change to it must be
// followed here.
const QString kBarcode = QStringLiteral(FB_SOURCE_DIR "/data/plugins/barcode/barcode.4sp");

// Google Test builds a new fixture for each test, so each one has its own dir. Tests use write()
// for input that must exist and path() for names of output or of files that must be absent.
class FourSpTool : public ::testing::Test {
protected:
    QString path(const QString& name) const { return dir.path(name); }
    QString write(const QString& name, const QByteArray& bytes) const { return dir.write(name, bytes); }

    TempFolder dir;
};

TEST_F(FourSpTool, CheckSummarisesAValidPlugin)
{
    const ToolRun run = runTool({"check", kBarcode});
    EXPECT_EQ(run.code, 0) << run.err.toStdString();
    EXPECT_EQ(run.out, kBarcode + QStringLiteral(
                                      ": ok: \"整理券（バーコード式）\", 232 × 116 pixels, 11 element(s); prints date, "
                                      "time, route, stop name; 2 barcode(s), sequential, routes 1 to 30, stops "
                                      "1 to 99; 3 company name(s)\n"));
}

TEST_F(FourSpTool, CheckNamesEachFaultByLineAndColumn)
{
    // Two faults on neighbouring lines show that check goes on after the first. The columns point
    // at the values: in "width = 0" the 0 is the ninth character, in "height = 100000" the number
    // starts at the tenth.
    const QString file =
        write("bad.4sp", "format = 1\n[plugin]\nname = \"t\"\n[ticket]\nwidth = 0\nheight = 100000\nprints = []\n");
    const ToolRun run = runTool({"check", file});
    EXPECT_EQ(run.code, 1);
    EXPECT_EQ(
        run.err,
        file + QStringLiteral(":5:9: error: [ticket]: \"width\" must be a whole number from 16 to 1000, not 0\n") +
            file +
            QStringLiteral(":6:10: error: [ticket]: \"height\" must be a whole number from 16 to 1000, not 100000\n"));
    EXPECT_TRUE(run.out.isEmpty());

    // A file that cannot be found has no line or column to name, so the message goes straight from
    // the path to the error.
    const ToolRun missing = runTool({"check", path("missing.4sp")});
    EXPECT_EQ(missing.code, 1);
    EXPECT_EQ(missing.err, path("missing.4sp") + QStringLiteral(": error: no such file\n"));
}

TEST_F(FourSpTool, RenderWritesTheTicketThePreviewShows)
{
    // Date and time are given explicitly, so the picture does not depend on when the test runs.
    const ToolRun run =
        runTool({"render", kBarcode, "--stop", "12", "--ticket", "12", "--route", "12", "--name", "雲雀ヶ原一丁目",
                 "--date", "03-05-2008", "--time", "14:07:09", "--company", "1", "-o", path("t.png")});
    ASSERT_EQ(run.code, 0) << run.err.toStdString();
    EXPECT_EQ(run.out, path("t.png") + QStringLiteral(": 232 × 116 pixels\n"));
    // The ASSERT above ends the test if the tool failed, so the plug-in is dereferenced only after
    // the tool has rendered the same file.
    const auto plugin = ticket::readPluginFile(kBarcode).plugin;
    const ticket::TicketValues values{
        QStringLiteral("雲雀ヶ原一丁目"), QStringLiteral("03-05-2008"), QStringLiteral("14:07:09"), 12, 12, 12, 1};
    // Images of different pixel formats do not compare equal, so the PNG is brought to RGB32
    // before the comparison.
    EXPECT_EQ(QImage(path("t.png")).convertToFormat(QImage::Format_RGB32), ticket::renderTicket(*plugin, values));

    const ToolRun twice = runTool({"render", kBarcode, "--scale", "2", "-o", path("t2.png")});
    EXPECT_EQ(twice.code, 0);
    // Twice 232 × 116.
    EXPECT_EQ(QImage(path("t2.png")).size(), QSize(464, 232));
}

TEST_F(FourSpTool, RenderWarnsOfWhatItCannotPrintAndFailsOnBadFiles)
{
    // 31 is the first route past the plug-in's range of 1 to 30. The ticket is still a success
    // with code 0, and the problem is only a warning on the error stream.
    const ToolRun outside = runTool({"render", kBarcode, "--route", "31", "-o", path("t.png")});
    EXPECT_EQ(outside.code, 0);
    EXPECT_TRUE(outside.err.contains(
        QStringLiteral("warning: not printed: route 31 is outside the routes this ticket can encode (1 to 30)")))
        << outside.err.toStdString();

    // A format line alone is no complete plug-in. The output must not appear at all, not even as
    // an empty file.
    const QString bad = write("bad.4sp", "format = 1\n");
    const ToolRun invalid = runTool({"render", bad, "-o", path("bad.png")});
    EXPECT_EQ(invalid.code, 1);
    EXPECT_FALSE(QFile::exists(path("bad.png")));

    const ToolRun unwritable = runTool({"render", kBarcode, "-o", path("no/such/folder/t.png")});
    EXPECT_EQ(unwritable.code, 1);
    EXPECT_TRUE(unwritable.err.contains(QStringLiteral("error: cannot write"))) << unwritable.err.toStdString();
}

// Wrong usage ends with code 2, which sets it apart from the 1 of a faulty or unwritable file.
TEST_F(FourSpTool, WrongUsageSaysWhatIsWrong)
{
    struct Case {
        QStringList args;
        const char* message;
    };
    // A message may be just the beginning of the real one, since the loop compares with
    // startsWith; that is why "render writes PNG only" is enough for the name without an ending.
    // An empty -o value is expected to read like a missing -o.
    const Case cases[] = {
        {{}, "no command given"},
        {{"draw", "x"}, "unknown command 'draw'"},
        {{"check"}, "check takes one plug-in file, got 0"},
        {{"check", "a", "b"}, "check takes one plug-in file, got 2"},
        {{"render", kBarcode}, "render needs -o FILE.png"},
        {{"render", "-o", "t.png"}, "render needs a plug-in file"},
        {{"render", kBarcode, "--stop", "abc", "-o", "t.png"},
         "--stop takes a whole number from -32768 to 32767, not 'abc'"},
        {{"render", kBarcode, "--company", "-2", "-o", "t.png"},
         "--company takes a whole number from -1 to 32767, not '-2'"},
        {{"render", kBarcode, "--scale", "9", "-o", "t.png"}, "--scale takes 1, 2, 3 or 4, not '9'"},
        {{"render", kBarcode, "--colour", "red", "-o", "t.png"}, "render: unknown option '--colour'"},
        {{"render", kBarcode, "-o"}, "-o needs a value"},
        {{"render", kBarcode, "-o", "t.png", "-o", "u.png"}, "render: -o given twice"},
        {{"render", kBarcode, "--stop", "2", "--ticket", "1", "--stop", "3", "-o", "t.png"},
         "render: --stop given twice"},
        {{"render", kBarcode, "-o", "t.jpg"}, "render writes PNG only: -o must name a .png file, not 't.jpg'"},
        {{"render", kBarcode, "-o", "ticket"}, "render writes PNG only"},
        {{"render", kBarcode, "-o", ""}, "render needs -o FILE.png"},
    };
    for (const Case& c : cases) {
        const ToolRun run = runTool(c.args);
        EXPECT_EQ(run.code, 2) << c.message;
        EXPECT_TRUE(run.err.startsWith(QStringLiteral("4sp: ") + QString::fromUtf8(c.message)))
            << run.err.toStdString();
    }
    // Help that was asked for is a success and goes to the standard output.
    const ToolRun help = runTool({"--help"});
    EXPECT_EQ(help.code, 0);
    EXPECT_EQ(help.out, fourSpHelp());
}

TEST_F(FourSpTool, VersionIsOneLineOfNameAndProjectVersion)
{
    const ToolRun run = runTool({"--version"});
    EXPECT_EQ(run.code, 0);
    // The number comes from the build's version macros, so a new version needs no edit here.
    EXPECT_EQ(run.out,
              QStringLiteral("4sp %1.%2.%3\n").arg(FB_VERSION_MAJOR).arg(FB_VERSION_MINOR).arg(FB_VERSION_PATCH));
    EXPECT_TRUE(run.err.isEmpty()) << run.err.toStdString();
    EXPECT_TRUE(fourSpHelp().contains(QStringLiteral("4sp --version")));
}

}  // namespace

namespace {

// The image on a full disk, and an output that is no regular file (a named
// pipe; as root also a device node like /dev/full): render fails naming the
// file and the reason, and what was there stays.
TEST_F(FourSpTool, RenderThatCannotWriteSaysWhyAndKeepsWhatWasThere)
{
    FullDisk disk;
    // The earlier file has to be written before the disk is filled. The inner scope closes it,
    // which flushes its bytes to the disk first.
    const QString previous = disk.path(QStringLiteral("t.png"));
    {
        QFile f(previous);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("previous");
    }
    disk.fill();
    const ToolRun full = runTool({"render", kBarcode, "-o", previous});
    EXPECT_EQ(full.code, 1) << disk.how();
    // The reason is the system's own text for the error number the disk reports, so it is
    // converted from the local encoding.
    EXPECT_EQ(full.err, previous + QStringLiteral(": error: cannot write: ") +
                            QString::fromLocal8Bit(strerror(disk.writeError())) + u'\n');
    QFile kept(previous);
    ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
    EXPECT_EQ(kept.readAll(), "previous");

    struct Special {
        const char* name;
        mode_t type;
        const char* reason;
    };
    // The pipe comes first because it needs no root: the skip in the loop leaves the whole test,
    // and by then the pipe has been checked.
    const Special specials[] = {
        {"pipe.png", S_IFIFO, "not a regular file (a named pipe)"},
        {"full.png", S_IFCHR, "not a regular file (a character device)"},
    };
    for (const Special& s : specials) {
        if (s.type == S_IFCHR && ::geteuid() != 0)
            GTEST_SKIP() << "mknod of a device node needs root";
        const QString node = path(QString::fromLatin1(s.name));
        // Device 1, 7 is the one behind /dev/full on Linux; mknod ignores the number for a named
        // pipe.
        ASSERT_EQ(::mknod(QFile::encodeName(node).constData(), s.type | 0600, makedev(1, 7)), 0);
        const ToolRun run = runTool({"render", kBarcode, "-o", node});
        EXPECT_EQ(run.code, 1) << s.name;
        EXPECT_EQ(run.err, node + QStringLiteral(": error: cannot write: ") + s.reason + u'\n');
        struct stat after {};
        // lstat looks at the entry itself without following a link, and the mask leaves only the
        // file type, so a node replaced by a regular file or a link would be noticed.
        ASSERT_EQ(::lstat(QFile::encodeName(node).constData(), &after), 0);
        EXPECT_EQ(after.st_mode & S_IFMT, s.type) << s.name;
    }
}

}  // namespace
