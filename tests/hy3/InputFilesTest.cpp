// hy3's inputs that are no regular file: each is refused at once, unread,
// with a message naming the file and what it is.
#include "tests/hy3/Hy3Run.h"

#include <QDir>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <sys/stat.h>

namespace {

TEST(Hy3Inputs, InputThatIsNoRegularFileIsRefusedUnread)
{
    QTemporaryDir dir;
    const QString pipe = dir.filePath(QStringLiteral("pipe"));
    // Opening a named pipe for reading normally blocks until a writer appears, and nothing here
    // ever writes to it, so a tool that opened it before looking at its type would hang the test
    // instead of failing it.
    ASSERT_EQ(::mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
    const QString folder = dir.filePath(QStringLiteral("folder.csv"));
    ASSERT_TRUE(QDir().mkdir(folder));
    const QString out = dir.filePath(QStringLiteral("out.hy3"));
    struct Case {
        QStringList args;
        QString message;
    };
    // from-gtfs words its message without "cannot open", so each case holds the full text; the
    // comparison below is exact and leaves no room for a second message.
    const Case cases[] = {
        {{"build", pipe, out}, pipe + ": error: cannot open: not a regular file (a named pipe)\n"},
        {{"build", folder, out}, folder + ": error: cannot open: not a regular file (a directory)\n"},
        {{"check", pipe}, pipe + ": error: cannot open: not a regular file (a named pipe)\n"},
        {{"dump", "/dev/zero"}, "/dev/zero: error: cannot open: not a regular file (a character device)\n"},
        {{"from-gtfs", pipe, "--list"}, pipe + ": error: not a regular file (a named pipe)\n"},
    };
    for (const Case& c : cases) {
        const Hy3Run run = runTool(c.args);
        EXPECT_EQ(run.code, 1) << c.args.join(u' ').toStdString();
        EXPECT_EQ(run.err.toStdString(), c.message.toStdString());
    }
    // Both build cases name this same output.
    EXPECT_FALSE(QFile::exists(out));
}

}  // namespace
