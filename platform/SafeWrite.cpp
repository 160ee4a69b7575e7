/*
 * Replaces files so that a path holds either its old content or the whole new one, and reads
 * regular files up to a size bound. A write goes to a temporary file beside the target, which is
 * filled, synced, checked for its length and then renamed over the target; StagedFile owns that
 * temporary and unlinks it unless the rename took place. writeFiles stages all its files before it
 * renames the first, and writeFile is a batch of one. Failures travel as FileFailure values with
 * the path, the step and the cause, which reason() and describe() put into words.
 */
#include "platform/SafeWrite.h"

#include <QFile>
#include <algorithm>
#include <array>
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

namespace safefile {
namespace {

// The one slot that setWriteCall fills and writeSome consults; as a local static it is built on
// first use.
WriteCall& writeOverride()
{
    static WriteCall call;
    return call;
}

ssize_t writeSome(int fd, const char* data, size_t size)
{
    return writeOverride() ? writeOverride()(fd, data, size) : ::write(fd, data, size);
}

// The Japanese words for the reasons a save or a read meets in practice;
// any other number is given in the system's own words.
struct JapaneseReason {
    int number;
    const char* text;
};
// The count must equal the number of rows: a larger one would leave entries with the number 0 and
// a null text at the end, a smaller one does not compile.
constexpr std::array<JapaneseReason, 20> kJapaneseReasons{{
    {ENOSPC, "デバイスに空き領域がありません"},
    {EDQUOT, "ディスク使用量の制限を超えました"},
    {EFBIG, "ファイルが大きすぎます"},
    {EIO, "入出力エラーです"},
    {EACCES, "アクセスが拒否されました"},
    {EPERM, "許可されていない操作です"},
    {EROFS, "読み込み専用のファイルシステムです"},
    {ENOENT, "そのようなファイルやディレクトリはありません"},
    {ENOTDIR, "ディレクトリではありません"},
    {EISDIR, "ディレクトリです"},
    {ELOOP, "シンボリックリンクの階層が多すぎます"},
    {ENAMETOOLONG, "ファイル名が長すぎます"},
    {EMFILE, "開いているファイルが多すぎます"},
    {ENFILE, "システム全体で開いているファイルが多すぎます"},
    {EEXIST, "ファイルが存在します"},
    {EBUSY, "デバイスまたはリソースが使用中です"},
    {ETXTBSY, "テキストファイルが使用中です"},
    {EXDEV, "別のファイルシステムへは移せません"},
    {ENXIO, "そのようなデバイスやアドレスはありません"},
    {ENOMEM, "メモリが足りません"},
}};

QString systemReason(int number, Language language)
{
    if (language == Language::Japanese) {
        for (const JapaneseReason& r : kJapaneseReasons) {
            if (r.number == number)
                return QString::fromUtf8(r.text);
        }
    }
    // strerror answers in the encoding of the locale, hence not fromUtf8 as for the table above.
    return QString::fromLocal8Bit(std::strerror(number));
}

struct FileTypeName {
    unsigned type;
    const char* english;
    const char* japanese;
};
constexpr std::array<FileTypeName, 5> kFileTypeNames{{
    {S_IFDIR, "a directory", "ディレクトリ"},
    {S_IFIFO, "a named pipe", "名前付きパイプ"},
    {S_IFCHR, "a character device", "キャラクタデバイス"},
    {S_IFBLK, "a block device", "ブロックデバイス"},
    {S_IFSOCK, "a socket", "ソケット"},
}};

QString notRegularReason(unsigned mode, Language language)
{
    const bool japanese = language == Language::Japanese;
    for (const FileTypeName& t : kFileTypeNames) {
        // The whole masked field is compared, not single bits, because the types share bits: a
        // block device (060000) contains the bit of a directory (040000).
        if ((mode & S_IFMT) == t.type)
            return japanese ? QStringLiteral("通常のファイルではなく、%1です").arg(QString::fromUtf8(t.japanese))
                            : QStringLiteral("not a regular file (%1)").arg(QLatin1String(t.english));
    }
    return japanese ? QStringLiteral("通常のファイルではありません") : QStringLiteral("not a regular file");
}

QString tooLargeReason(qint64 size, qint64 maximum, Language language)
{
    return language == Language::Japanese
               ? QStringLiteral("大きすぎます（%1 バイト、%2 バイトまで）").arg(size).arg(maximum)
               : QStringLiteral("too large (%1 bytes, at most %2)").arg(size).arg(maximum);
}

FileFailure systemFailure(const QByteArray& path, Step step, int systemError)
{
    FileFailure f;
    f.path = path;
    f.step = step;
    f.systemError = systemError;
    return f;
}

FileFailure notRegular(const QByteArray& path, Step step, unsigned mode)
{
    // systemError stays 0 for a fault found by our own checks, so a caller that compares it with
    // ENOENT, as loadReadingsFile does, cannot take a directory or a pipe for a missing file.
    FileFailure f = systemFailure(path, step, 0);
    f.fault = Fault::NotRegularFile;
    f.fileType = mode & S_IFMT;
    return f;
}

FileFailure tooLarge(const QByteArray& path, qint64 size, qint64 maximum)
{
    FileFailure f = systemFailure(path, Step::Read, 0);
    f.fault = Fault::TooLarge;
    f.size = size;
    f.maximum = maximum;
    return f;
}

// The regular file that writing path replaces: path itself, or the file a
// symbolic link at path leads to; a missing path is a new file. Its mode in
// mode (0 for a new file).
std::optional<FileFailure> targetOf(const QByteArray& path, QByteArray& target, mode_t& mode)
{
    // lstat looks at the link itself, so only a path with nothing at all there counts as a new
    // file. A link whose target is missing passes here and fails in the stat below, and is
    // reported instead of being replaced.
    struct stat link {};
    if (::lstat(path.constData(), &link) != 0) {
        if (errno != ENOENT)
            return systemFailure(path, Step::Check, errno);
        target = path;
        mode = 0;
        return std::nullopt;
    }
    struct stat file = link;
    if (S_ISLNK(link.st_mode) && ::stat(path.constData(), &file) != 0)
        return systemFailure(path, Step::Check, errno);
    if (!S_ISREG(file.st_mode))
        return notRegular(path, Step::Check, file.st_mode);
    // The mode of a regular file includes its type bits, so it is nonzero even with permissions
    // 000, which leaves 0 free to mean a new file.
    mode = file.st_mode;
    target = path;
    if (S_ISLNK(link.st_mode)) {
        char* resolved = ::realpath(path.constData(), nullptr);
        if (!resolved)
            return systemFailure(path, Step::Check, errno);
        // The rename must hit the file the link leads to; renaming over path would put a plain
        // file where the link was.
        target = resolved;
        std::free(resolved);
    }
    return std::nullopt;
}

// A file of our own beside target, made anew so that no other file is
// written through it; created as any new file would be (0666 less umask).
int createBeside(const QByteArray& target, QByteArray& temporary)
{
    const QByteArray stem = target + ".new-" + QByteArray::number(::getpid()) + '-';
    for (int attempt = 0;; ++attempt) {
        temporary = stem + QByteArray::number(attempt);
        const int fd = ::open(temporary.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        // Only a name already taken is worth another try. Attempts 0 to 99 allow 100 names, and
        // the last failure is returned as it is, with its cause in errno for the caller.
        if (fd >= 0 || errno != EEXIST || attempt == 99)
            return fd;
    }
}

// 0 when every byte is written, else the reason: a write that makes no
// progress counts as a full disk.
int writeAll(int fd, QByteArrayView bytes)
{
    qsizetype done = 0;
    while (done < bytes.size()) {
        // A write may take only part of the data: if 4 of 10 bytes went out, the next call starts
        // at byte 4 and asks for 6.
        const ssize_t n = writeSome(fd, bytes.data() + done, size_t(bytes.size() - done));
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            return errno;
        if (n == 0)
            return ENOSPC;
        done += n;
    }
    return 0;
}

// 0 when the file holds exactly size bytes: a write that claimed more than
// it wrote must not pass for a whole file.
int checkLength(int fd, qsizetype size)
{
    struct stat written {};
    if (::fstat(fd, &written) != 0)
        return errno;
    return written.st_size == size ? 0 : EIO;
}

QByteArray folderOf(const QByteArray& path)
{
    // "a.csv" gives ".", "/a.csv" gives "/" and "/x/a.csv" gives "/x"; without the middle case the
    // root folder would come out as an empty name.
    const qsizetype slash = path.lastIndexOf('/');
    return slash < 0 ? QByteArray(".") : slash == 0 ? QByteArray("/") : path.left(slash);
}

// 0 when the folder's entry for the renamed file is on disk; file systems
// that cannot sync a folder (EINVAL) have nothing more to do.
int syncFolder(const QByteArray& folder)
{
    const int fd = ::open(folder.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return errno;
    // errno is read before close(), which could overwrite it.
    const int result = ::fsync(fd) == 0 || errno == EINVAL ? 0 : errno;
    ::close(fd);
    return result;
}

}  // namespace

QString reason(const FileFailure& failure, Language language)
{
    // The fault decides which fields count: fileType for a file that is not regular, size and
    // maximum for one too large, systemError for the rest.
    switch (failure.fault) {
    case Fault::NotRegularFile:
        return notRegularReason(failure.fileType, language);
    case Fault::TooLarge:
        return tooLargeReason(failure.size, failure.maximum, language);
    case Fault::System:
        break;
    }
    return systemReason(failure.systemError, language);
}

QString describe(const FileFailure& failure, Language language)
{
    return QString::fromUtf8(failure.path) + QStringLiteral(": ") + reason(failure, language);
}

StagedFile::StagedFile(QByteArray path) : path_(std::move(path)) {}

StagedFile::~StagedFile() { discard(); }

// The source is left with an empty temporary_, so its destructor unlinks nothing and a single
// object answers for the file on disk.
StagedFile::StagedFile(StagedFile&& other) noexcept
    : path_(std::move(other.path_)),
      target_(std::move(other.target_)),
      temporary_(std::exchange(other.temporary_, QByteArray()))
{}

FileFailure StagedFile::failed(Step step, int systemError) const { return systemFailure(path_, step, systemError); }

void StagedFile::discard()
{
    if (!temporary_.isEmpty())
        ::unlink(temporary_.constData());
    temporary_.clear();
}

std::optional<FileFailure> StagedFile::stage(QByteArrayView bytes, Sync sync)
{
    // Staging again drops the temporary of an earlier call, so an object has at most one on disk.
    discard();
    mode_t mode = 0;
    if (auto refused = targetOf(path_, target_, mode))
        return refused;
    const int fd = createBeside(target_, temporary_);
    if (fd < 0) {
        const int why = errno;
        // createBeside leaves the last name it tried in temporary_. After a failure that name is
        // not ours and may be another's file, so it is forgotten here before discard() could
        // unlink it.
        temporary_.clear();
        return failed(Step::Create, why);
    }
    // The mask drops the file type: 0100640 becomes 0640. Without this, a private file replaced
    // under a umask of 022 would come back as 0644.
    if (mode != 0)
        ::fchmod(fd, mode & 07777);  // the replaced file's permissions; a failure leaves the usual ones
    // The first step that fails gives the reason.
    std::pair<Step, int> fault{Step::Write, writeAll(fd, bytes)};
    // Under Sync::WithBatch the data is not yet on disk when stage() returns; syncStaged sees to
    // that before any rename.
    if (fault.second == 0 && sync == Sync::Now)
        fault = {Step::Sync, ::fsync(fd) == 0 ? 0 : errno};
    if (fault.second == 0)
        fault = {Step::Write, checkLength(fd, bytes.size())};
    // close() stands first in the condition so that it runs in every case; its error counts only
    // when no earlier step failed.
    if (::close(fd) != 0 && fault.second == 0)
        fault = {Step::Sync, errno};
    if (fault.second == 0)
        return std::nullopt;
    discard();
    return failed(fault.first, fault.second);
}

std::optional<FileFailure> StagedFile::renameIntoPlace()
{
    // rename swaps the name in one step, so a reader opening target_ finds the old file or the
    // complete new one. It works only within a file system, which is why the temporary lies beside
    // the target.
    if (::rename(temporary_.constData(), target_.constData()) != 0) {
        const int why = errno;
        discard();
        return failed(Step::Rename, why);
    }
    // The temporary's name no longer exists after the rename; forgetting it keeps the destructor
    // from unlinking whatever might take that name later.
    temporary_.clear();
    return std::nullopt;
}

// Taken from target_, not path_: for a symbolic link, the folder that the rename changes is the
// one of the file it leads to. target_ is set by stage(), so that comes first.
QByteArray StagedFile::folder() const { return folderOf(target_); }

std::optional<FileFailure> StagedFile::commit()
{
    if (auto failure = renameIntoPlace())
        return failure;
    // The folder is synced after the rename, since it is the new entry that has to reach the disk.
    // The failure's step tells the two apart: at Step::SyncFolder the new file already has its
    // name.
    if (const int why = syncFolder(folder()))
        return failed(Step::SyncFolder, why);
    return std::nullopt;
}

std::optional<FileFailure> writeFile(const QByteArray& path, QByteArrayView bytes)
{
    return writeFiles({FileBytes{path, bytes.toByteArray()}});
}

std::optional<FileFailure> writeFile(const QString& path, QByteArrayView bytes)
{
    return writeFile(QFile::encodeName(path), bytes);
}

namespace {

// Syncs the file system of each staged file once: syncfs() writes back
// every file of it and reports a write-back error that any of them met.
std::optional<FileFailure> syncStaged(const std::vector<StagedFile>& staged)
{
    std::vector<dev_t> synced;
    for (const StagedFile& file : staged) {
        // stage() has closed its descriptor, so the temporary is opened again, just to name its
        // file system to syncfs().
        const int fd = ::open(file.temporary().constData(), O_RDONLY | O_CLOEXEC);
        struct stat written {};
        if (fd < 0 || ::fstat(fd, &written) != 0) {
            const int why = errno;
            if (fd >= 0)
                ::close(fd);
            return systemFailure(file.path(), Step::Sync, why);
        }
        // Files are told apart by device number: three files on two file systems cost two syncfs()
        // calls.
        const bool done = std::find(synced.begin(), synced.end(), written.st_dev) != synced.end();
        const int why = done || ::syncfs(fd) == 0 ? 0 : errno;
        ::close(fd);
        if (why != 0)
            return systemFailure(file.path(), Step::Sync, why);
        if (!done)
            synced.push_back(written.st_dev);
    }
    return std::nullopt;
}

// Renames every staged file into place, then syncs each folder once.
std::optional<FileFailure> putInPlace(std::vector<StagedFile>& staged)
{
    // Folders are gathered first and synced after the last rename, so two files in one folder need
    // one sync. When a rename fails, files already renamed keep their new content, and the
    // temporaries of the others go with their StagedFile objects.
    std::vector<std::pair<QByteArray, QByteArray>> folders;  // folder, the first file renamed into it
    for (StagedFile& file : staged) {
        if (auto failure = file.renameIntoPlace())
            return failure;
        QByteArray folder = file.folder();
        const bool known =
            std::any_of(folders.begin(), folders.end(), [&](const auto& f) { return f.first == folder; });
        if (!known)
            folders.emplace_back(std::move(folder), file.path());
    }
    for (const auto& [folder, path] : folders) {
        if (const int why = syncFolder(folder))
            return systemFailure(path, Step::SyncFolder, why);
    }
    return std::nullopt;
}

}  // namespace

std::optional<FileFailure> writeFiles(const std::vector<FileBytes>& files)
{
    // A single file is synced by its own fsync(); several share one syncfs() for each file system.
    const auto sync = files.size() > 1 ? StagedFile::Sync::WithBatch : StagedFile::Sync::Now;
    std::vector<StagedFile> staged;
    staged.reserve(files.size());
    for (const FileBytes& f : files) {
        // An early return destroys staged, whose destructors unlink every temporary made so far,
        // and no target has been touched yet.
        if (auto failure = staged.emplace_back(f.path).stage(f.bytes, sync))
            return failure;
    }
    if (sync == StagedFile::Sync::WithBatch) {
        if (auto failure = syncStaged(staged))
            return failure;
    }
    return putInPlace(staged);
}

OpenedFile openRegularFile(const QByteArray& path)
{
    OpenedFile opened;
    // Without O_NONBLOCK, opening a named pipe waits for a writer.
    const int fd = ::open(path.constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) {
        opened.failure = systemFailure(path, Step::Open, errno);
        return opened;
    }
    struct stat file {};
    // The type is checked on the open descriptor, not on the path, so the file checked is the very
    // one that will be read, even if the path is replaced meanwhile.
    if (::fstat(fd, &file) != 0)
        opened.failure = systemFailure(path, Step::Open, errno);
    else if (!S_ISREG(file.st_mode))
        opened.failure = notRegular(path, Step::Open, file.st_mode);
    if (opened.failure) {
        ::close(fd);
        return opened;
    }
    // From here the caller owns the descriptor and has to close it; on a failure it has been
    // closed above.
    opened.fd = fd;
    opened.size = file.st_size;
    return opened;
}

std::optional<FileFailure> openRegularFile(const QByteArray& path, QFile& file)
{
    const OpenedFile opened = openRegularFile(path);
    if (opened.failure)
        return opened.failure;
    // AutoCloseHandle hands the descriptor over to file, which closes it; only when open() fails
    // is it still ours to close.
    if (!file.open(opened.fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(opened.fd);
        return systemFailure(path, Step::Open, EBADF);
    }
    return std::nullopt;
}

std::optional<FileFailure> openRegularFile(const QString& path, QFile& file)
{
    return openRegularFile(QFile::encodeName(path), file);
}

FileRead readFile(const QByteArray& path, qint64 maximumBytes)
{
    FileRead read;
    const OpenedFile opened = openRegularFile(path);
    read.failure = opened.failure;
    // A file already over the bound is refused by its size, before anything is read.
    if (!read.failure && opened.size > maximumBytes) {
        read.failure = tooLarge(path, opened.size, maximumBytes);
        ::close(opened.fd);
    }
    if (read.failure)
        return read;
    // Read in blocks into a buffer of known size, which the fortified read
    // checks, until the end or one byte past the bound, in case the file has
    // grown since it was opened.
    read.bytes.reserve(qsizetype(opened.size));
    char block[64 * 1024];
    for (;;) {
        // With a bound of 4194304 bytes and that many read, 1 is still asked for: getting it
        // proves the file too large, getting none means it fits exactly. The request never reaches
        // 0, which would look like the end of the file.
        const auto wanted = size_t(std::min<qint64>(sizeof block, maximumBytes + 1 - read.bytes.size()));
        const ssize_t n = ::read(opened.fd, block, wanted);
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            read.failure = systemFailure(path, Step::Read, errno);
        if (n <= 0)
            break;
        read.bytes.append(block, qsizetype(n));
        if (read.bytes.size() > maximumBytes) {
            // The size given here is what was read, one byte past the bound, not the file's full
            // length.
            read.failure = tooLarge(path, read.bytes.size(), maximumBytes);
            break;
        }
    }
    ::close(opened.fd);
    // A failed read hands out no partial content.
    if (read.failure)
        read.bytes.clear();
    return read;
}

FileRead readFile(const QString& path, qint64 maximumBytes) { return readFile(QFile::encodeName(path), maximumBytes); }

// An empty call puts the system's write() back, as writeSome tests for one before using it.
void setWriteCall(WriteCall call) { writeOverride() = std::move(call); }

}  // namespace safefile
