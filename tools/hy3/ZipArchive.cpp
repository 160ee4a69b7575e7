/*
 * Opens a zip archive through libzip functions resolved at run time, then lists, looks up and
 * inflates its members. The constructor either gets an open handle or refuses the path, so
 * names(), has() and read() use the handle without testing it. An open that fails over duplicate
 * names goes on to refuseDuplicate(), which opens the file again only to word the refusal. The
 * handle is discarded with the object.
 */
#include "tools/hy3/ZipArchive.h"

#include "platform/SafeWrite.h"
#include "tools/hy3/GtfsError.h"
#include "tools/hy3/ZipLibrary.h"

#include <QFile>
#include <unistd.h>

using ziplib::lib;

namespace {

constexpr qint64 kChunk = 1 << 20;

QString zipErrorText(int code)
{
    zip_error_t error;
    lib().zip_error_init_with_code(&error, code);
    // The text belongs to the error object, so it is copied into a QString before zip_error_fini
    // releases it.
    const QString text = QString::fromUtf8(lib().zip_error_strerror(&error));
    lib().zip_error_fini(&error);
    return text;
}

struct FileCloser {
    void operator()(zip_file_t* f) const { lib().zip_fclose(f); }
};

}  // namespace

struct ZipArchive::Handle {
    zip_t* zip = nullptr;
    ~Handle()
    {
        // The test also covers a libzip that did not load: lib() would then dereference a null
        // table.
        if (zip)
            lib().zip_discard(zip);
    }
};

ZipArchive::ZipArchive(const QString& path) : path_(path), zip_(std::make_unique<Handle>())
{
    if (!ziplib::api())
        refuse(path, QStringLiteral("%1 could not be loaded (or lacks a function the import calls), so no zip feed "
                                    "can be read")
                         .arg(QString::fromUtf8(ziplib::soname().name())));
    // Opened without blocking and only as a plain file: a named pipe or a
    // device would block the reader or never end.
    const safefile::OpenedFile opened = safefile::openRegularFile(QFile::encodeName(path));
    if (opened.failure)
        refuse(path, safefile::reason(*opened.failure, safefile::Language::English));
    int code = 0;
    zip_->zip = lib().zip_fdopen(opened.fd, ZIP_RDONLY | ZIP_CHECKCONS, &code);
    if (!zip_->zip) {
        ::close(opened.fd);  // zip_fdopen takes the descriptor only when it succeeds
        if (code == ZIP_ER_EXISTS)
            refuseDuplicate();
        refuse(path, QStringLiteral("cannot be read as a zip archive: ") + zipErrorText(code));
    }
}

// libzip refuses an archive with two entries of one name as "File already
// exists"; opened without its checks, the archive tells which name it is.
void ZipArchive::refuseDuplicate() const
{
    int code = 0;
    Handle loose;
    const safefile::OpenedFile opened = safefile::openRegularFile(QFile::encodeName(path_));
    if (!opened.failure) {
        loose.zip = lib().zip_fdopen(opened.fd, ZIP_RDONLY, &code);
        if (!loose.zip)
            ::close(opened.fd);
    }
    QStringList seen;
    const zip_int64_t count = loose.zip ? lib().zip_get_num_entries(loose.zip, 0) : 0;
    for (zip_int64_t i = 0; i < count; ++i) {
        const QString name = QString::fromUtf8(lib().zip_get_name(loose.zip, zip_uint64_t(i), 0));
        // Positions are told counting from 1: for the names a, b, a the repeat is met at i = 2 and
        // seen.indexOf gives 0, so the message says entries 1 and 3.
        if (seen.contains(name))
            refuse(path_, QStringLiteral("the archive holds two entries named %1 (entries %2 and %3); refused")
                              .arg(quoted(name), QString::number(seen.indexOf(name) + 1), QString::number(i + 1)));
        seen.append(name);
    }
    // Reached when the second open fails or shows no repeated name; the archive is refused all the
    // same.
    refuse(path_, QStringLiteral("the archive holds two entries of the same name; refused"));
}

QStringList ZipArchive::names() const
{
    QStringList out;
    const zip_int64_t count = lib().zip_get_num_entries(zip_->zip, 0);
    for (zip_int64_t i = 0; i < count; ++i)
        out.append(QString::fromUtf8(lib().zip_get_name(zip_->zip, zip_uint64_t(i), 0)));
    return out;
}

// Defined here, where Handle is complete, because unique_ptr cannot delete a type that the header
// only declares.
ZipArchive::~ZipArchive() = default;

bool ZipArchive::has(const QString& name) const
{
    return lib().zip_name_locate(zip_->zip, name.toUtf8().constData(), 0) >= 0;
}

QByteArray ZipArchive::read(const QString& name, qint64 limit) const
{
    const QString member = name + QStringLiteral(": ");
    const zip_int64_t index = lib().zip_name_locate(zip_->zip, name.toUtf8().constData(), 0);
    if (index < 0)
        refuse(path_, member + QStringLiteral("not in the archive"));
    std::unique_ptr<zip_file_t, FileCloser> file(lib().zip_fopen_index(zip_->zip, zip_uint64_t(index), 0));
    if (!file)
        refuse(path_, member + QStringLiteral("cannot be read: ") + QString::fromUtf8(lib().zip_strerror(zip_->zip)));
    QByteArray bytes;
    while (true) {
        // One byte past the limit tells a member that is too large.
        const qint64 room = limit + 1 - bytes.size();
        // With a limit of 10 the first room is 11. A member of 10 bytes leaves room 1, the next
        // read gives 0 and the bytes are returned; a longer one fills the buffer to 11, and the
        // next pass finds room 0 and refuses.
        if (room <= 0)
            refuse(path_, member + QStringLiteral("inflates to more than %1 MB; refused").arg(limit / 1000000));
        const qsizetype at = bytes.size();
        bytes.resize(at + std::min(kChunk, room));
        const zip_int64_t got = lib().zip_fread(file.get(), bytes.data() + at, zip_uint64_t(bytes.size() - at));
        if (got < 0)
            refuse(path_,
                   member + QStringLiteral("damaged: ") + QString::fromUtf8(lib().zip_file_strerror(file.get())));
        // A read may bring fewer bytes than asked, so the unused tail is cut before the next pass
        // measures the size.
        bytes.resize(at + got);
        if (got == 0)
            return bytes;
    }
}
