#include "tests/support/FullDisk.h"

#include <QByteArray>
#include <QFile>
#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <sys/mount.h>
#include <unistd.h>

namespace {

// Writes to file until the file system says it is full.
void fillUp(const QByteArray& file)
{
    const int fd = ::open(file.constData(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    const QByteArray block(64 * 1024, 'x');
    while (fd >= 0 && ::write(fd, block.constData(), size_t(block.size())) > 0) {}
    // The last pages of a tmpfs take writes of less than a block.
    while (fd >= 0 && ::write(fd, block.constData(), 1) > 0) {}
    if (fd >= 0)
        ::close(fd);
}

}  // namespace

FullDisk::FullDisk()
{
    mounted_ = ::mount("tmpfs", QFile::encodeName(dir_.path()).constData(), "tmpfs", MS_NOSUID | MS_NODEV,
                       "size=256k,mode=0700") == 0;
}

FullDisk::~FullDisk()
{
    restoreLimit();
    if (mounted_)
        ::umount2(QFile::encodeName(dir_.path()).constData(), MNT_DETACH);
}

void FullDisk::fill()
{
    if (mounted_) {
        // Hidden, so that listings of the folder's files do not show it.
        fillUp(QFile::encodeName(path(QStringLiteral(".filler"))));
        return;
    }
    ::getrlimit(RLIMIT_FSIZE, &savedLimit_);
    // Past the limit a write fails with EFBIG instead of killing the process.
    savedSignal_ = std::signal(SIGXFSZ, SIG_IGN);
    rlimit one = savedLimit_;
    one.rlim_cur = 1;
    limited_ = ::setrlimit(RLIMIT_FSIZE, &one) == 0;
}

int FullDisk::writeError() const { return mounted_ ? ENOSPC : EFBIG; }

void FullDisk::restoreLimit()
{
    if (!limited_)
        return;
    ::setrlimit(RLIMIT_FSIZE, &savedLimit_);
    std::signal(SIGXFSZ, savedSignal_);
    limited_ = false;
}
