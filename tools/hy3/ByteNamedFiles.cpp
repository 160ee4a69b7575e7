/*
 * Opens and replaces files through POSIX descriptors, so a name's bytes reach the system
 * unchanged. writeWhole fills a temporary file from createBeside, syncs it and renames it over the
 * target; on failure the target is not replaced.
 */
#include "tools/hy3/ByteNamedFiles.h"

#include <cerrno>
#include <fcntl.h>
#include <unistd.h>

namespace bytenamed {
namespace {

// Must run right after the failed call, as later calls may overwrite errno.
QString systemError() { return qt_error_string(errno); }

bool writeAll(int fd, const QByteArray& bytes)
{
    qsizetype done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.constData() + done, static_cast<size_t>(bytes.size() - done));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return false;
        done += n;
    }
    return true;
}

// A file of our own beside path, made anew so that no other file is
// written through it; created as any new file would be (0666 less umask).
int createBeside(const QByteArray& path, QByteArray& temporary)
{
    const QByteArray stem = path + ".new-" + QByteArray::number(::getpid()) + '-';
    for (int attempt = 0;; ++attempt) {
        temporary = stem + QByteArray::number(attempt);
        const int fd = ::open(temporary.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        // Only a name already taken leads to another try; after number 99, the hundredth, the
        // failure is returned.
        if (fd >= 0 || errno != EEXIST || attempt == 99)
            return fd;
    }
}

}  // namespace

QString shown(const QByteArray& path) { return QString::fromUtf8(path); }

bool openForReading(const QByteArray& path, QFile& file, QString& error)
{
    const int fd = ::open(path.constData(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        error = systemError();
        return false;
    }
    // On success file owns the descriptor and closes it; on failure it is still ours to close.
    if (!file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        error = file.errorString();
        ::close(fd);
        return false;
    }
    return true;
}

bool writeWhole(const QByteArray& path, const QByteArray& bytes, QString& error)
{
    QByteArray temporary;
    const int fd = createBeside(path, temporary);
    if (fd < 0) {
        error = systemError();
        return false;
    }
    // The first step that fails gives the reason.
    bool ok = writeAll(fd, bytes) && ::fsync(fd) == 0;
    if (!ok)
        error = systemError();
    // close runs even after a failure, but its error counts only if no earlier one was found.
    if (::close(fd) != 0 && ok) {
        error = systemError();
        ok = false;
    }
    // Both names lie in the same directory, so rename swaps the file in one step and readers see
    // the old or the new one whole.
    if (ok && ::rename(temporary.constData(), path.constData()) != 0) {
        error = systemError();
        ok = false;
    }
    if (!ok)
        ::unlink(temporary.constData());
    return ok;
}

}  // namespace bytenamed
