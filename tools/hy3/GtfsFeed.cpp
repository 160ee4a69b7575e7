#include "tools/hy3/GtfsFeed.h"

#include "platform/SafeWrite.h"
#include "tools/hy3/ZipArchive.h"

#include <QDir>
#include <QFileInfo>

GtfsFeed::GtfsFeed(const QString& path) : path_(path)
{
    const QFileInfo info(path);
    if (!info.exists())
        refuse(path, QStringLiteral("no such file or folder"));
    if (!info.isDir())
        zip_ = std::make_unique<ZipArchive>(path);
}

GtfsFeed::~GtfsFeed() = default;

QString GtfsFeed::label(const QString& table) const
{
    return path_.endsWith(u'/') ? path_ + table : path_ + u'/' + table;
}

bool GtfsFeed::has(const QString& table) const
{
    return zip_ ? zip_->has(table) : QFileInfo(QDir(path_).filePath(table)).isFile();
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
        return zip_->read(name, kLargestTable);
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
