// The one writer and the bounded reader: a failure at any step leaves the
// previous file as it was and no temporary file behind, names the file and
// the system's reason; what is no regular file is refused unwritten and
// unread, without blocking.
#include "platform/SafeWrite.h"
#include "tests/support/FullDisk.h"
#include "tests/support/TempFolder.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <cerrno>
#include <functional>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

namespace {

// Gives no bytes both for an empty file and for one that cannot be opened, so the tests compare it
// with text that is not empty.
QByteArray contents(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// QDir::System adds entries such as pipes and device nodes, which QDir::Files alone leaves out.
QStringList filesIn(const QString& folder) { return QDir(folder).entryList(QDir::Files | QDir::System); }

// Returned by value: constData() on the result is valid until the end of the full expression,
// which is long enough for one system call.
QByteArray encoded(const QString& path) { return QFile::encodeName(path); }

class SafeWrite : public ::testing::Test {
protected:
    // The write call is set for the whole program, not for one object. The destructor also runs
    // after an ASSERT has ended a test early, so no replaced call reaches the next test.
    ~SafeWrite() override { safefile::setWriteCall(nullptr); }

    TempFolder dir;
};

TEST_F(SafeWrite, ReplacesTheFileWholeAndKeepsItsPermissions)
{
    const QString path = dir.write(QStringLiteral("out.bin"), "old");
    // chmod() ignores the umask, so the file has exactly 0640 before the write, whatever the
    // system's settings.
    ASSERT_EQ(::chmod(encoded(path).constData(), 0640), 0);
    // The writer returns its failure, so false means success.
    EXPECT_FALSE(safefile::writeFile(path, QByteArray("new bytes")));
    EXPECT_EQ(contents(path), "new bytes");
    struct stat st {};
    ASSERT_EQ(::stat(encoded(path).constData(), &st), 0);
    // The mask drops the file type and keeps the permission, set-id and sticky bits.
    EXPECT_EQ(st.st_mode & 07777, 0640u);
    EXPECT_EQ(filesIn(dir.path()), QStringList{QStringLiteral("out.bin")});
}

TEST_F(SafeWrite, SymbolicLinkToAFileHasTheFileReplacedAndStaysALink)
{
    const QString target = dir.write(QStringLiteral("real.bin"), "old");
    const QString link = dir.path(QStringLiteral("link.bin"));
    ASSERT_TRUE(QFile::link(target, link));
    // Putting a new file in place under the link's own name would turn the link into a plain file.
    // The writer has to follow it and replace the target.
    EXPECT_FALSE(safefile::writeFile(link, QByteArray("new")));
    EXPECT_TRUE(QFileInfo(link).isSymLink());
    EXPECT_EQ(contents(target), "new");
}

// Each row makes the previous file, then a way for the write to fail.
TEST_F(SafeWrite, FailedWriteLeavesThePreviousFileAndNamesFileAndReason)
{
    struct Case {
        const char* what;
        safefile::WriteCall call;
        safefile::Step step;
        int systemError;
    };
    // The rows differ in how the write call misbehaves: an error after a partial write, a return
    // of 0, which is reported as a full disk rather than tried for ever, and a false count.
    const Case cases[] = {
        {"a write that fails half way",
         [](int fd, const void* data, size_t size) -> ssize_t {
             // Static, because the lambda captures nothing and has to remember its turn. The first
             // call writes half of what it is given, the second fails, and the flag is then back
             // at its start.
             static bool second = false;
             second = !second;
             if (second)
                 return ::write(fd, data, size / 2);
             // Set as the system's write() sets it, since the writer takes its reason from errno.
             errno = ENOSPC;
             return -1;
         },
         safefile::Step::Write, ENOSPC},
        {"a write that makes no progress", [](int, const void*, size_t) -> ssize_t { return 0; }, safefile::Step::Write,
         ENOSPC},
        {"a write that claims more than it wrote",
         [](int fd, const void* data, size_t size) -> ssize_t {
             // Writes 5000 of 10000 bytes and reports 10000. The expected EIO means that the
             // writer does not rely on the count alone to know that the data is complete.
             return ::write(fd, data, size / 2) < 0 ? -1 : ssize_t(size);
         },
         safefile::Step::Write, EIO},
    };
    const QByteArray fresh(10000, 'n');
    for (const Case& c : cases) {
        // Makes the previous file afresh, so each row starts from the same state.
        const QString path = dir.write(QStringLiteral("out.bin"), "previous");
        safefile::setWriteCall(c.call);
        const auto failure = safefile::writeFile(path, fresh);
        // The replaced call is in force for a single writeFile(), and is gone before an ASSERT
        // below can leave the loop.
        safefile::setWriteCall(nullptr);
        ASSERT_TRUE(failure) << c.what;
        EXPECT_EQ(failure->step, c.step) << c.what;
        EXPECT_EQ(failure->systemError, c.systemError) << c.what;
        EXPECT_EQ(contents(path), "previous") << c.what;
        EXPECT_EQ(filesIn(dir.path()), QStringList{QStringLiteral("out.bin")}) << c.what;
        EXPECT_EQ(safefile::describe(*failure, safefile::Language::English),
                  path + QStringLiteral(": ") + QString::fromLocal8Bit(strerror(c.systemError)))
            << c.what;
    }
}

TEST_F(SafeWrite, FullFileSystemLeavesThePreviousFile)
{
    FullDisk disk;
    const QString path = disk.path(QStringLiteral("out.bin"));
    // The previous file has to be written while there is still room, so fill() comes after it.
    ASSERT_FALSE(safefile::writeFile(path, QByteArray("previous")));
    disk.fill();
    const auto failure = safefile::writeFile(path, QByteArray(100000, 'n'));
    ASSERT_TRUE(failure) << disk.how();
    // The error to expect is asked of the helper, because it depends on how the full disk was
    // made; how() puts that into the message.
    EXPECT_EQ(failure->systemError, disk.writeError()) << disk.how();
    EXPECT_EQ(contents(path), "previous") << disk.how();
    EXPECT_EQ(filesIn(disk.path()), QStringList{QStringLiteral("out.bin")}) << disk.how();
    EXPECT_TRUE(safefile::describe(*failure, safefile::Language::Japanese).startsWith(path + QStringLiteral(": ")));
}

TEST_F(SafeWrite, FilesAreWrittenAllOrNone)
{
    const QString first = dir.write(QStringLiteral("a.csv"), "previous");
    // The folder does not exist, so the second file cannot be created. The first one is fine and
    // comes first in the list, which shows that it is not put in place before the second is ready.
    const QString second = dir.path(QStringLiteral("missing/b.csv"));
    const auto failure = safefile::writeFiles({{encoded(first), "new a"}, {encoded(second), "new b"}});
    ASSERT_TRUE(failure);
    EXPECT_EQ(failure->path, encoded(second));
    EXPECT_EQ(failure->step, safefile::Step::Create);
    EXPECT_EQ(contents(first), "previous");
    EXPECT_EQ(filesIn(dir.path()), QStringList{QStringLiteral("a.csv")});
}

// A path that exists and is no regular file, made by make (false to skip).
struct SpecialFile {
    const char* what;
    std::function<bool(const QString& path)> make;
    // The reason without the path: reason() must equal it, and describe() must give the path, a
    // colon and a space, then this text.
    const char* englishReason;
};

// The device node comes last: where it cannot be made, the rest of the test
// is skipped.
const SpecialFile kSpecialFiles[] = {
    {"a named pipe", [](const QString& p) { return ::mkfifo(encoded(p).constData(), 0600) == 0; },
     "not a regular file (a named pipe)"},
    {"a folder", [](const QString& p) { return QDir().mkdir(p); }, "not a regular file (a directory)"},
    {"a link to a named pipe",
     [](const QString& p) {
         // The pipe gets a name of its own beside the link. The expected reason names the pipe, so
         // the check looks through the link at what it leads to.
         return ::mkfifo(encoded(p + QStringLiteral(".fifo")).constData(), 0600) == 0 &&
                QFile::link(p + QStringLiteral(".fifo"), p);
     },
     "not a regular file (a named pipe)"},
    {"a device node like /dev/null",
     [](const QString& p) {
         // mknod() can fail even for root, for example in a container, so its result counts as
         // well as the user id.
         return ::geteuid() == 0 && ::mknod(encoded(p).constData(), S_IFCHR | 0600, makedev(1, 3)) == 0;
     },
     "not a regular file (a character device)"},
};

// The writer refuses it and leaves it as it was; the reader refuses it at
// once, without blocking on a named pipe that has no writer.
TEST_F(SafeWrite, PathThatIsNoRegularFileIsRefusedByWriterAndReader)
{
    for (const SpecialFile& s : kSpecialFiles) {
        SCOPED_TRACE(s.what);
        // Each case gets its own folder, as they share the name "special" and an entry left by one
        // would stop the next from being made.
        TempFolder folder;
        const QString path = folder.path(QStringLiteral("special"));
        if (!s.make(path)) {
            GTEST_SKIP() << "cannot make " << s.what << " here (mknod needs root)";
        }
        // lstat() looks at the path itself, so for the link it is the link's own inode that must
        // stay the same, not that of the pipe.
        struct stat before {};
        ASSERT_EQ(::lstat(encoded(path).constData(), &before), 0);
        // Listed before the write to show up a leftover temporary file. The link case already has
        // two entries, special and special.fifo.
        const QStringList entries =
            QDir(folder.path()).entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot);
        const auto failure = safefile::writeFile(path, QByteArray("bytes"));
        ASSERT_TRUE(failure);
        // Refused at the check, the step before anything is created.
        EXPECT_EQ(failure->step, safefile::Step::Check);
        EXPECT_EQ(safefile::describe(*failure, safefile::Language::English),
                  path + QStringLiteral(": ") + s.englishReason);
        struct stat after {};
        ASSERT_EQ(::lstat(encoded(path).constData(), &after), 0);
        // The same inode means that the entry was not swapped for a new one of the same name.
        EXPECT_EQ(after.st_ino, before.st_ino);
        EXPECT_EQ(QDir(folder.path()).entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot), entries);

        const safefile::FileRead read = safefile::readFile(path, 1000);
        ASSERT_TRUE(read.failure);
        EXPECT_EQ(read.failure->fault, safefile::Fault::NotRegularFile);
        EXPECT_EQ(safefile::reason(*read.failure, safefile::Language::English), s.englishReason);
        EXPECT_TRUE(read.bytes.isEmpty());
    }
}

TEST_F(SafeWrite, ReaderReadsWithinItsBound)
{
    const QString exact = dir.write(QStringLiteral("exact"), QByteArray(1000, 'x'));
    // The bound is inclusive: 1000 bytes pass a bound of 1000.
    EXPECT_EQ(safefile::readFile(exact, 1000).bytes, QByteArray(1000, 'x'));
    EXPECT_EQ(safefile::readFile(dir.write(QStringLiteral("empty"), {}), 1000).bytes, QByteArray());

    // One byte over the bound is a failure, not a shortened read, and the message gives both the
    // size, 1000, and the bound, 999.
    const safefile::FileRead longer = safefile::readFile(exact, 999);
    ASSERT_TRUE(longer.failure);
    EXPECT_EQ(longer.failure->fault, safefile::Fault::TooLarge);
    EXPECT_EQ(safefile::reason(*longer.failure, safefile::Language::Japanese),
              QStringLiteral("大きすぎます（1000 バイト、999 バイトまで）"));

    const safefile::FileRead missing = safefile::readFile(dir.path(QStringLiteral("missing")), 1000);
    ASSERT_TRUE(missing.failure);
    // An error from the system keeps its errno, from which the reason's text follows.
    EXPECT_EQ(missing.failure->systemError, ENOENT);
    EXPECT_EQ(safefile::reason(*missing.failure, safefile::Language::Japanese),
              QStringLiteral("そのようなファイルやディレクトリはありません"));
}

}  // namespace
