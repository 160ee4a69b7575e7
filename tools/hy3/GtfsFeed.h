#pragma once
// A GTFS feed as published: a .zip archive of .txt tables, or a folder that
// holds them. An archive may hold them in one folder of its own instead of
// at its top. Each table is read whole into memory, up to 200 MB.
#include "tools/hy3/GtfsCsv.h"

#include <QString>
#include <memory>
#include <optional>

class ZipArchive;

class GtfsFeed {
public:
    static constexpr qint64 kLargestTable = 200'000'000;

    // path: a folder, or a file read as a zip archive. Refused (GtfsError)
    // when it is neither.
    explicit GtfsFeed(const QString& path);
    ~GtfsFeed();

    bool has(const QString& table) const;

    // The table (for example "stops.txt"); a feed without it is refused.
    GtfsCsv table(const QString& name) const;
    // The table, or nothing when the feed does not have it.
    std::optional<GtfsCsv> optionalTable(const QString& name) const;

    // How messages name a table: "<feed>/<table>".
    QString label(const QString& table) const;

private:
    QByteArray read(const QString& name) const;
    QString tableFolder() const;

    QString path_;
    QString folder_;                   // in the archive, "" or ending in "/"
    std::unique_ptr<ZipArchive> zip_;  // null for a folder
};
