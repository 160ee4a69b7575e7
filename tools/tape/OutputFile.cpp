/*
 * Replaces a file in one step, so that its path shows either the old content or the complete new
 * one. The bytes go to a temporary file that is synced before it is renamed; an error on the way
 * returns a message, and the temporary file is removed by its destructor.
 */
#include "tools/tape/OutputFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryFile>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>

namespace {

QString failure(const QString& path, const QString& reason)
{
    return path + QStringLiteral(": cannot write: ") + reason;
}

// Reads errno, so it must be called right after the call that failed, before another one can
// change it.
QString systemReason() { return QString::fromLocal8Bit(std::strerror(errno)); }

void syncFolder(const QString& folder)
{
    const int fd = ::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
}

}  // namespace

QString writeWholeFile(const QString& path, const QByteArray& bytes)
{
    const QFileInfo target(path);
    if (target.exists() && !target.isFile())
        return failure(path, QStringLiteral("it exists and is not a regular file"));
    const QString folder = target.absolutePath();
    // The same folder keeps both names on one file system, which rename needs.
    QTemporaryFile temporary(folder + u'/' + target.fileName() + QStringLiteral(".XXXXXX"));
    if (!temporary.open())
        return failure(path, temporary.errorString());
    if (temporary.write(bytes) != bytes.size() || !temporary.flush())
        return failure(path, temporary.errorString());
    // A temporary file is the owner's only; the written file reads as others do.
    temporary.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::ReadOther);
    if (::fsync(temporary.handle()) != 0)
        return failure(path, systemReason());
    if (std::rename(QFile::encodeName(temporary.fileName()).constData(), QFile::encodeName(path).constData()) != 0)
        return failure(path, systemReason());
    // The temporary name no longer exists after the rename, so there is nothing left to remove.
    temporary.setAutoRemove(false);
    syncFolder(folder);
    return {};
}
