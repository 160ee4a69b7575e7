#pragma once
// Plug-in files on disk: read whole (a plain file of bounded size only),
// and kept once read, so that the board's every stop change costs no
// parsing. A kept plug-in is read again when the size or modification time
// of its file, or of a picture it drew from, has changed.
#include "plugin/PluginReader.h"

#include <QDateTime>
#include <QHash>
#include <memory>

namespace ticket {

ReadResult readPluginFile(const QString& path);

class PluginCache {
public:
    // The plug-in at path, read now or earlier; never null.
    std::shared_ptr<const ReadResult> get(const QString& path);
    void clear() { entries_.clear(); }
    int size() const { return static_cast<int>(entries_.size()); }
    // How often a file was read (not taken from the cache), for tests.
    int reads() const { return reads_; }

private:
    struct Stamp {
        QString path;
        qint64 size = -1;
        QDateTime modified;
        bool operator==(const Stamp&) const = default;
    };
    struct Entry {
        std::vector<Stamp> stamps;
        std::shared_ptr<const ReadResult> result;
        quint64 used = 0;
    };
    static Stamp stampOf(const QString& path);
    static bool current(const Entry& entry);
    void makeRoom();

    QHash<QString, Entry> entries_;
    quint64 clock_ = 0;
    int reads_ = 0;
};

// The cache the plug-in host uses.
PluginCache& pluginCache();

}  // namespace ticket
