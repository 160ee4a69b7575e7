// The readings file on disk: one bounded reader of regular files and one
// writer that replaces a file whole, the only places that touch the disk.
#include "platform/Readings.h"

#include "platform/Files.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace speech {
namespace {

struct FileBytes {
    QByteArray bytes;
    bool missing = false;
    QString error;  // empty when the bytes were read
};

QString systemReason() { return QString::fromLocal8Bit(std::strerror(errno)); }

// The bytes of a regular file of at most limit bytes. The file is opened
// without blocking and checked after opening, so a FIFO or a device put in
// its place is refused, never waited on.
FileBytes readRegularFile(const QString& path, qint64 limit)
{
    FileBytes out;
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        out.missing = errno == ENOENT;
        out.error = systemReason();
        return out;
    }
    struct stat info {};
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        ::close(fd);
        out.error = QStringLiteral("通常のファイルではありません");
        return out;
    }
    if (info.st_size > limit) {
        ::close(fd);
        out.error = QStringLiteral("大きすぎます（%1 バイトまで）").arg(limit);
        return out;
    }
    out.bytes.resize(qsizetype(info.st_size));
    qsizetype done = 0;
    while (done < out.bytes.size()) {
        const ssize_t got = ::read(fd, out.bytes.data() + done, size_t(out.bytes.size() - done));
        if (got < 0 && errno == EINTR)
            continue;
        if (got <= 0) {
            out.error = got < 0 ? systemReason() : QString();
            break;
        }
        done += got;
    }
    out.bytes.truncate(done);  // a file that shrank while read
    ::close(fd);
    return out;
}

bool writeAll(int fd, const QByteArray& bytes)
{
    qsizetype done = 0;
    while (done < bytes.size()) {
        const ssize_t put = ::write(fd, bytes.constData() + done, size_t(bytes.size() - done));
        if (put < 0 && errno == EINTR)
            continue;
        if (put <= 0)
            return false;
        done += put;
    }
    return true;
}

// Replaces the file at path by bytes: a temporary file in the same folder,
// every write checked, synced, renamed over path, the folder synced. Empty
// on success, else the reason; the old file stays as it was on failure.
QString replaceFile(const QString& path, const QByteArray& bytes)
{
    const QFileInfo target(path);
    if (target.exists() && !target.isFile())
        return QStringLiteral("%1: 通常のファイルではありません").arg(path);
    const QString folder = target.absolutePath();
    if (!QDir().mkpath(folder))
        return QStringLiteral("%1: フォルダを作れません").arg(folder);
    QByteArray temporary = QFile::encodeName(folder + QStringLiteral("/.readings-XXXXXX"));
    const int fd = ::mkstemp(temporary.data());
    if (fd < 0)
        return QStringLiteral("%1: %2").arg(path, systemReason());
    const bool written = writeAll(fd, bytes) && ::fchmod(fd, 0644) == 0 && ::fsync(fd) == 0;
    const QString reason = written ? QString() : systemReason();
    if (::close(fd) != 0 || !written) {
        const QString why = reason.isEmpty() ? systemReason() : reason;
        ::unlink(temporary.constData());
        return QStringLiteral("%1: %2").arg(path, why);
    }
    if (::rename(temporary.constData(), QFile::encodeName(path).constData()) != 0) {
        const QString why = systemReason();
        ::unlink(temporary.constData());
        return QStringLiteral("%1: %2").arg(path, why);
    }
    const int dir = ::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dir >= 0) {
        ::fsync(dir);
        ::close(dir);
    }
    return {};
}

}  // namespace

ReadingsLoad loadReadingsFile(const QString& path)
{
    const FileBytes file = readRegularFile(path, kMaxReadingsBytes);
    if (file.missing)
        return {};
    if (!file.error.isEmpty()) {
        ReadingsLoad load;
        load.refused = true;
        load.problems << ReadingsProblem{path, 0, file.error + QStringLiteral("。ファイル全体を使いません")};
        return load;
    }
    return parseReadings(file.bytes, path);
}

QString userReadingsPath()
{
    const QString config = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
    return QDir(config).filePath(QStringLiteral("rumitora/") + kReadingsFileName);
}

QStringList readingsFilesFor(const QString& tapeFolder)
{
    QStringList files{userReadingsPath()};
    if (!tapeFolder.isEmpty()) {
        const QString named = files::withSeparator(tapeFolder) + kReadingsFileName;
        const QString found = files::findFile(named);  // Readings.CSV copied from Windows too
        files << (found.isEmpty() ? named : found);
    }
    return files;
}

QString saveReadingsFile(const QString& path, const QList<ReadingEntry>& entries)
{
    return replaceFile(path, readingsFileText(entries));
}

}  // namespace speech
