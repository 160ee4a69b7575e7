#pragma once
// The small GTFS feed of tests/hy3/gtfs-feed, copied to a temporary folder
// so that a test can change it, and zip archives of it made with libzip.
#include <QDir>
#include <QFile>
#include <QString>
#include <QTemporaryDir>
#include <algorithm>
#include <cstring>
#include <gtest/gtest.h>
#include <vector>
#include <zip.h>

// QString and QStringList as text in failure messages.
inline std::string text(const QString& s) { return s.toStdString(); }
inline std::string text(const QStringList& list) { return list.join(u'\n').toStdString(); }

const QString kFeedFixture = QStringLiteral(FB_SOURCE_DIR "/tests/hy3/gtfs-feed");

inline QByteArray readFile(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

inline void writeFile(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly)) << path.toStdString();
    f.write(bytes);
}

// A copy of the fixture feed as dir/<name>.
inline QString copyFeed(const QTemporaryDir& dir, const QString& name = QStringLiteral("feed"))
{
    const QString feed = dir.filePath(name);
    QDir().mkpath(feed);
    for (const QString& file : QDir(kFeedFixture).entryList(QDir::Files))
        QFile::copy(kFeedFixture + u'/' + file, feed + u'/' + file);
    return feed;
}

// A feed folder of the tables given (name, text), made in dir/<name>.
struct FeedTable {
    const char* name;
    QByteArray text;
};
inline QString writeFeed(const QTemporaryDir& dir, const std::vector<FeedTable>& tables,
                         const QString& name = QStringLiteral("feed"))
{
    const QString feed = dir.filePath(name);
    QDir().mkpath(feed);
    for (const FeedTable& t : tables)
        writeFile(feed + u'/' + QString::fromLatin1(t.name), t.text);
    return feed;
}

// The records of an imported route's source N.csv, without its comments.
inline QStringList sourceRecords(const QString& csvPath)
{
    QStringList lines = QString::fromUtf8(readFile(csvPath)).split(u'\n', Qt::SkipEmptyParts);
    lines.removeIf([](const QString& l) { return l.startsWith(u'#'); });
    return lines;
}

// Replaces text in a table of a feed folder; the text must be there.
inline void editTable(const QString& feed, const QString& table, const QByteArray& from, const QByteArray& to)
{
    const QString path = feed + u'/' + table;
    QByteArray bytes = readFile(path);
    ASSERT_TRUE(bytes.contains(from)) << table.toStdString() << " lacks " << from.toStdString();
    writeFile(path, bytes.replace(from, to));
}

// Zeros, as a libzip source that never holds them in memory.
struct ZeroSource {
    zip_uint64_t size = 0;
    zip_uint64_t done = 0;

    static zip_int64_t callback(void* self, void* data, zip_uint64_t len, zip_source_cmd_t cmd)
    {
        auto* z = static_cast<ZeroSource*>(self);
        switch (cmd) {
        case ZIP_SOURCE_OPEN:
            z->done = 0;
            return 0;
        case ZIP_SOURCE_READ: {
            const zip_uint64_t n = std::min(len, z->size - z->done);
            std::memset(data, 0, n);
            z->done += n;
            return zip_int64_t(n);
        }
        case ZIP_SOURCE_STAT: {
            auto* st = static_cast<zip_stat_t*>(data);
            zip_stat_init(st);
            st->size = z->size;
            st->valid |= ZIP_STAT_SIZE;
            return sizeof(zip_stat_t);
        }
        case ZIP_SOURCE_SUPPORTS:
            return ZIP_SOURCE_SUPPORTS_READABLE;
        case ZIP_SOURCE_CLOSE:
        case ZIP_SOURCE_FREE:
        case ZIP_SOURCE_ERROR:
        default:
            return 0;
        }
    }
};

// A zip archive of every file of folder; a member named huge, when given,
// is hugeSize zero bytes instead.
inline void zipFolder(const QString& folder, const QString& zipPath, const QString& huge = {},
                      zip_uint64_t hugeSize = 0)
{
    int error = 0;
    zip_t* zip = zip_open(QFile::encodeName(zipPath).constData(), ZIP_CREATE | ZIP_TRUNCATE, &error);
    ASSERT_TRUE(zip) << error;
    std::vector<QByteArray> contents;  // kept until zip_close reads them
    contents.reserve(16);
    ZeroSource zeros{hugeSize};
    for (const QString& file : QDir(folder).entryList(QDir::Files)) {
        zip_source_t* source = nullptr;
        if (file == huge) {
            source = zip_source_function(zip, &ZeroSource::callback, &zeros);
        } else {
            contents.push_back(readFile(folder + u'/' + file));
            source = zip_source_buffer(zip, contents.back().constData(), zip_uint64_t(contents.back().size()), 0);
        }
        const zip_int64_t index = zip_file_add(zip, file.toUtf8().constData(), source, ZIP_FL_ENC_UTF_8);
        ASSERT_GE(index, 0) << zip_strerror(zip);
        zip_set_file_compression(zip, zip_uint64_t(index), ZIP_CM_DEFLATE, 1);
    }
    ASSERT_EQ(zip_close(zip), 0) << zip_strerror(zip);
}
