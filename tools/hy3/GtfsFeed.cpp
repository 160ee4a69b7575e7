#include "tools/hy3/GtfsFeed.h"

#include "platform/SafeWrite.h"
#include "tools/hy3/ZipArchive.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <sys/stat.h>

namespace {

const QString kRoutes = QStringLiteral("routes.txt");

// True when anything has this name: a file, a folder, a pipe, or a link,
// even one that leads nowhere.
bool entryExists(const QString& path)
{
    struct stat st {};
    return ::lstat(QFile::encodeName(path).constData(), &st) == 0;
}

}  // namespace

GtfsFeed::GtfsFeed(const QString& path) : path_(path)
{
    const QFileInfo info(path);
    if (!info.exists())
        refuse(path, QStringLiteral("no such file or folder"));
    if (info.isDir())
        return;
    zip_ = std::make_unique<ZipArchive>(path);
    if (!zip_->has(kRoutes))
        folder_ = tableFolder();
}

// Defaulted here, not in the header, because unique_ptr needs the complete ZipArchive to delete
// it.
GtfsFeed::~GtfsFeed() = default;

// The one folder of the archive that holds routes.txt, for an archive that
// does not hold it at its top; empty when none does.
QString GtfsFeed::tableFolder() const
{
    QStringList folders;
    for (const QString& name : zip_->names()) {
        if (name.endsWith(u'/' + kRoutes))
            folders.append(name.chopped(kRoutes.size()));
    }
    if (folders.size() > 1)
        refuse(path_, QStringLiteral("routes.txt is in %1 folders of the archive (%2), not at its top; which of "
                                     "them is the feed?")
                          .arg(QString::number(folders.size()), folders.join(QStringLiteral(", "))));
    return folders.isEmpty() ? QString() : folders.front();
}

QString GtfsFeed::label(const QString& table) const
{
    return (path_.endsWith(u'/') ? path_ : path_ + u'/') + folder_ + table;
}

bool GtfsFeed::has(const QString& table) const
{
    // Anything by that name counts, so that a folder, a named pipe or a
    // broken link is refused for what it is, not taken for a missing table.
    return zip_ ? zip_->has(folder_ + table) : entryExists(QDir(path_).filePath(table));
}

GtfsCsv GtfsFeed::table(const QString& name) const
{
    if (!has(name))
        refuse(label(name), QStringLiteral("the feed has no ") + name);
    return GtfsCsv(label(name), read(name));
}

std::optional<GtfsCsv> GtfsFeed::optionalTable(const QString& name) const
{
    if (!has(name))
        return std::nullopt;
    return GtfsCsv(label(name), read(name));
}

QByteArray GtfsFeed::read(const QString& name) const
{
    if (zip_)
        return zip_->read(folder_ + name, kLargestTable);
    // Opened without blocking, and only a plain file within the bound.
    safefile::FileRead read = safefile::readFile(QDir(path_).filePath(name), kLargestTable);
    if (!read.failure)
        return std::move(read.bytes);
    if (read.failure->fault == safefile::Fault::TooLarge)
        refuse(label(name), QStringLiteral("larger than 200 MB; refused"));
    refuse(label(name), (read.failure->step == safefile::Step::Read ? QStringLiteral("cannot read: ")
                                                                    : QStringLiteral("cannot open: ")) +
                            safefile::reason(*read.failure, safefile::Language::English));
}
