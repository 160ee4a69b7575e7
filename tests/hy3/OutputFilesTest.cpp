// hy3's outputs (build's .hy3, from-gtfs's three files) on a full disk and
// on paths that are no regular file: the command fails naming the file and
// the reason, and every file that was there is as it was.
#include "tests/hy3/GtfsFixture.h"
#include "tests/hy3/Hy3Run.h"
#include "tests/support/FullDisk.h"

#include <QDir>
#include <cstring>
#include <functional>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

namespace {

const QByteArray kRouteCsv = "中央車庫,1\n市役所前,2,170\n";

struct Command {
    const char* what;
    // The command line writing into folder; its feed and CSV lie in source.
    std::function<QStringList(const QString& source, const QString& folder)> args;
    QStringList outputs;  // the files it writes into folder
};

const Command kCommands[] = {
    {"build",
     [](const QString& source, const QString& folder) {
         return QStringList{QStringLiteral("build"), source + QStringLiteral("/r.csv"),
                            folder + QStringLiteral("/r.hy3")};
     },
     {QStringLiteral("r.hy3")}},
    {"from-gtfs",
     [](const QString& source, const QString& folder) {
         return QStringList{QStringLiteral("from-gtfs"), source + QStringLiteral("/feed"),
                            QStringLiteral("--route"),   QStringLiteral("10"),
                            QStringLiteral("-o"),        folder};
     },
     {QStringLiteral("10.hy3"), QStringLiteral("10.csv"), QStringLiteral("10tp.csv")}},
};

class Hy3Outputs : public ::testing::Test {
protected:
    Hy3Outputs()
    {
        copyFeed(source);
        writeFile(source.filePath(QStringLiteral("r.csv")), kRouteCsv);
    }

    QTemporaryDir source;
};

TEST_F(Hy3Outputs, FullDiskFailsNamingTheFileAndKeepsThePreviousFiles)
{
    for (const Command& c : kCommands) {
        SCOPED_TRACE(c.what);
        FullDisk disk;
        for (const QString& name : c.outputs)
            writeFile(disk.path(name), "previous");
        disk.fill();
        const Hy3Run run = runTool(c.args(source.path(), disk.path()));
        const QString reason = QString::fromLocal8Bit(strerror(disk.writeError()));
        EXPECT_EQ(run.code, 1) << disk.how();
        EXPECT_TRUE(run.err.contains(QStringLiteral(": error: cannot write: ") + reason)) << text(run.err);
        EXPECT_TRUE(run.err.startsWith(disk.path(c.outputs.front()))) << text(run.err);
        for (const QString& name : c.outputs)
            EXPECT_EQ(readFile(disk.path(name)), "previous") << text(name);
        EXPECT_EQ(QDir(disk.path()).entryList(QDir::Files).size(), c.outputs.size());
    }
}

// Each output in turn made a named pipe, then a device node (as root): the
// command refuses it and writes none of its files.
TEST_F(Hy3Outputs, OutputThatIsNoRegularFileIsRefusedAndNothingIsWritten)
{
    struct Special {
        const char* what;
        mode_t type;
        const char* reason;
    };
    const Special specials[] = {
        {"a named pipe", S_IFIFO, "not a regular file (a named pipe)"},
        {"a device node like /dev/null", S_IFCHR, "not a regular file (a character device)"},
    };
    for (const Special& s : specials) {
        if (s.type == S_IFCHR && ::geteuid() != 0)
            GTEST_SKIP() << "mknod of a device node needs root";
        for (const Command& c : kCommands) {
            for (const QString& special : c.outputs) {
                SCOPED_TRACE(std::string(c.what) + ", " + text(special) + " " + s.what);
                QTemporaryDir folder;
                const QByteArray node = QFile::encodeName(folder.filePath(special));
                ASSERT_EQ(::mknod(node.constData(), s.type | 0600, makedev(1, 3)), 0);
                const Hy3Run run = runTool(c.args(source.path(), folder.path()));
                EXPECT_EQ(run.code, 1);
                EXPECT_EQ(run.err,
                          folder.filePath(special) + QStringLiteral(": error: cannot write: ") + s.reason + u'\n');
                struct stat after {};
                ASSERT_EQ(::lstat(node.constData(), &after), 0);
                EXPECT_EQ(after.st_mode & S_IFMT, s.type);
                EXPECT_EQ(QDir(folder.path()).entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot),
                          QStringList{special});
            }
        }
    }
}

}  // namespace
