// The settings file on disk: reading it whole and bounded, and replacing it
// so that a failed save leaves the old file as it was.
#include "settings/SettingsFile.h"
#include "platform/SafeWrite.h"
#include "platform/VbError.h"
#include "settings/SettingsCodec.h"
#include "tests/support/RaisedError.h"

#include <QDir>
#include <QFile>
#include <QIODevice>
#include <QTemporaryDir>
#include <cerrno>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

int errorNumber(const std::function<void()>& action) { return raisedError(action).number(); }

// Gives an empty array both for an empty file and for one that can't be opened, so a comparison
// proves something only when the expected bytes are not empty.
QByteArray contents(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// True only if the file opened and took all the bytes; the file is closed when f goes out of
// scope, before the caller reads it.
bool writeRaw(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size();
}

// The folder name tells two saved records apart. The position holds a negative number and one
// above 16 bits, and cell 72 is the last in the file.
SettingsRecord someSettings(const QString& fareDir)
{
    SettingsRecord r;
    r.folderInfo.fareFolder = fareDir;
    r.displayPosition = {-4500, 120000};
    r.cell(72).fillZero = 3;
    return r;
}

class SettingsFile : public ::testing::Test {
protected:
    // The replaced write call is shared by the whole process. Resetting it here also covers a test
    // that ends early at a failed ASSERT, so later tests don't save through a call that fails.
    ~SettingsFile() override { safefile::setWriteCall(nullptr); }

    // Has to stand before path, whose initializer uses it: members are initialized in the order of
    // their declaration.
    QTemporaryDir dir;
    QString path = dir.filePath(QStringLiteral("742.in4"));
};

}  // namespace

// Checks the bytes on disk as well as the loaded record, and that the folder holds just the
// settings file, so nothing used while saving stays behind.
TEST_F(SettingsFile, SavedRecordLoadsBack)
{
    const SettingsRecord r = someSettings(QStringLiteral("運賃"));
    ini::saveSettingsFile(path, r);
    EXPECT_EQ(contents(path), ini::encodeSettings(r));
    EXPECT_EQ(ini::loadSettingsFile(path), r);
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{QStringLiteral("742.in4")});
}

TEST_F(SettingsFile, SaveFailingHalfWayLeavesTheOldFileByteIdentical)
{
    ini::saveSettingsFile(path, someSettings(QStringLiteral("old")));
    const QByteArray before = contents(path);

    // Writes half of the data for real and then reports a full disk, so the save fails with a
    // partly written file. Failing at once would not show whether those bytes had reached the old
    // file.
    safefile::setWriteCall([](int fd, const void* data, size_t size) -> ssize_t {
        if (::write(fd, data, size / 2) < 0)
            return -1;
        errno = ENOSPC;
        return -1;
    });
    EXPECT_EQ(errorNumber([&] { ini::saveSettingsFile(path, someSettings(QStringLiteral("new"))); }), vberr::DeviceIo);
    EXPECT_EQ(contents(path), before);
    // No temporary file is left beside it.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{QStringLiteral("742.in4")});
}

TEST_F(SettingsFile, SaveCreatesAMissingFolderAndReportsOneItCannotMake)
{
    // Two folder levels are missing here, config and rumitora, and the save has to make both.
    const QString nested = dir.filePath(QStringLiteral("config/rumitora/742.in4"));
    ini::saveSettingsFile(nested, SettingsRecord{});
    EXPECT_EQ(contents(nested).size(), ini::kEmptyTextsBytes);

    // A regular file stands where the folder would have to be, so the folder can't be created.
    ASSERT_TRUE(writeRaw(dir.filePath(QStringLiteral("plain")), "x"));
    EXPECT_EQ(errorNumber([&] { ini::saveSettingsFile(dir.filePath(QStringLiteral("plain/742.in4")), {}); }),
              vberr::PathNotFound);
}

TEST_F(SettingsFile, ReadFailuresByKind)
{
    const QString folder = dir.filePath(QStringLiteral("folder.in4"));
    ASSERT_TRUE(QDir().mkdir(folder));
    const QString pipe = dir.filePath(QStringLiteral("pipe.in4"));
    ASSERT_EQ(mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
    const QString empty = dir.filePath(QStringLiteral("empty.in4"));
    ASSERT_TRUE(writeRaw(empty, {}));
    const QString cut = dir.filePath(QStringLiteral("cut.in4"));
    // Keeps 300 of 671 bytes, the 670 of a file without texts and one for the folder name, so the
    // file opens and reads well but ends too early for the decoder.
    ASSERT_TRUE(writeRaw(cut, ini::encodeSettings(someSettings(QStringLiteral("x"))).left(300)));

    struct Case {
        QString path;
        int number;
    };
    const Case cases[] = {
        {dir.filePath(QStringLiteral("missing.in4")), vberr::FileNotFound},
        {folder, vberr::PathFileAccess},
        {pipe, vberr::PathFileAccess},  // refused without opening: it would block
        {empty, vberr::InputPastEnd},
        {cut, vberr::InputPastEnd},
    };
    for (const Case& c : cases)
        EXPECT_EQ(errorNumber([&] { ini::loadSettingsFile(c.path); }), c.number) << qPrintable(c.path);
}

TEST_F(SettingsFile, HugeFileIsRefusedBeforeItIsRead)
{
    // A sparse gigabyte: reading it into memory would take a gigabyte.
    QFile huge(path);
    // Growing the file by resize writes no data. 1 << 30 is 1073741824, the size the message must
    // give.
    ASSERT_TRUE(huge.open(QIODevice::WriteOnly));
    ASSERT_TRUE(huge.resize(qint64{1} << 30));
    huge.close();
    // Calls readSettingsFile and not loadSettingsFile, which shows that the size is refused while
    // reading, before any decoding.
    const VbError e = raisedError([&] { ini::readSettingsFile(path); });
    EXPECT_EQ(e.number(), vberr::InvalidFileFormat);
    EXPECT_TRUE(e.description().contains(QStringLiteral("742.in4 は 1073741824 バイト")))
        << qPrintable(e.description());
}
