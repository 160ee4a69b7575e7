#pragma once
// Every file the program and its tools write, and every outside file they
// read, goes through here.
//
// Writing: the new bytes go into a temporary file beside the target; every
// write is checked, then the file is synced, closed, checked for its size
// and renamed over the target, and the folder is synced, so that after a
// failure at any step the previous file is as it was and no temporary file
// is left behind. A target that exists and is no regular file (a folder, a
// named pipe, a device) is refused before anything is written; a symbolic
// link to a regular file has that file replaced and stays a link.
//
// Reading: the file is opened without blocking (a named pipe with no writer
// would block the opening thread for good), checked to be a regular file
// and to be no longer than the caller's bound, and only then read.
//
// Files are named by bytes, as the system names them (a name copied from
// Windows may be Shift-JIS, which no QString holds), or by a QString taken
// as UTF-8.
#include <QByteArray>
#include <QByteArrayView>
#include <QFile>
#include <QString>
#include <functional>
#include <optional>
#include <sys/types.h>
#include <vector>

namespace safefile {

// The step at which a file was refused or failed.
enum class Step { Check, Create, Write, Sync, Rename, SyncFolder, Open, Read };

enum class Fault {
    System,          // the system refused a step: systemError holds errno
    NotRegularFile,  // the path names a folder, a named pipe, a device or a socket: fileType holds st_mode
    TooLarge,        // the file is longer than the reader's bound: size holds its length, maximum the bound
};

struct FileFailure {
    QByteArray path;  // the file the failure concerns, as the caller named it
    Step step = Step::Check;
    Fault fault = Fault::System;
    int systemError = 0;
    unsigned fileType = 0;
    qint64 size = 0;
    qint64 maximum = 0;
};

// The language of the caller's messages.
enum class Language { English, Japanese };

// Why the file failed, in the caller's language ("No space left on device",
// "デバイスに空き領域がありません", "not a regular file (a named pipe)").
QString reason(const FileFailure& failure, Language language);

// "<file>: <reason>", the file as UTF-8.
QString describe(const FileFailure& failure, Language language);

// A file written in two stages, so that several files can be written all or
// none: stage() writes the temporary file whole, renameIntoPlace() puts it
// in place (the caller then syncs the folder), commit() does both. A staged
// file dropped without being put in place removes its temporary file.
class StagedFile {
public:
    // Whether stage() syncs the file itself, or the caller syncs the staged
    // files of a batch together (syncStaged()).
    enum class Sync { Now, WithBatch };

    explicit StagedFile(QByteArray path);
    ~StagedFile();
    StagedFile(StagedFile&& other) noexcept;
    StagedFile(const StagedFile&) = delete;
    StagedFile& operator=(const StagedFile&) = delete;
    StagedFile& operator=(StagedFile&&) = delete;

    std::optional<FileFailure> stage(QByteArrayView bytes, Sync sync = Sync::Now);
    std::optional<FileFailure> renameIntoPlace();
    std::optional<FileFailure> commit();

    const QByteArray& path() const { return path_; }
    const QByteArray& temporary() const { return temporary_; }
    // The folder the file is renamed into.
    QByteArray folder() const;

private:
    FileFailure failed(Step step, int systemError) const;
    void discard();

    QByteArray path_;       // as named by the caller
    QByteArray target_;     // the regular file that is replaced: path_, or the file a link names
    QByteArray temporary_;  // empty when there is none
};

// One file written whole or not at all.
std::optional<FileFailure> writeFile(const QByteArray& path, QByteArrayView bytes);
std::optional<FileFailure> writeFile(const QString& path, QByteArrayView bytes);

// Files written all or none: every file is staged before the first is
// renamed into place. Should a rename fail, the files already in place stay
// (each of them whole) and the rest keep their previous content. Several
// files are synced together, one sync of each file system they are on,
// and each folder once after the renames: a batch of many small files
// costs a few syncs rather than two a file.
struct FileBytes {
    QByteArray path;
    QByteArray bytes;
};
std::optional<FileFailure> writeFiles(const std::vector<FileBytes>& files);

struct FileRead {
    QByteArray bytes;
    std::optional<FileFailure> failure;
};

// A regular file opened for reading without blocking; the caller closes fd.
struct OpenedFile {
    int fd = -1;
    qint64 size = 0;
    std::optional<FileFailure> failure;  // fd is -1 when there is one
};
OpenedFile openRegularFile(const QByteArray& path);

// The same, opened as file (which then owns the descriptor).
std::optional<FileFailure> openRegularFile(const QByteArray& path, QFile& file);
std::optional<FileFailure> openRegularFile(const QString& path, QFile& file);

// The whole content of a regular file of at most maximumBytes bytes.
FileRead readFile(const QByteArray& path, qint64 maximumBytes);
FileRead readFile(const QString& path, qint64 maximumBytes);

// Every write of the writer goes through this call, with ::write's
// contract. Tests install one that fails part way; nullptr restores ::write.
using WriteCall = std::function<ssize_t(int fd, const void* data, size_t size)>;
void setWriteCall(WriteCall call);

}  // namespace safefile
