/*
 * Loads plug-in files and keeps the parsed results, failures included, so that an unchanged file
 * is not parsed twice. readPluginFile checks the file and hands its bytes to readPlugin;
 * PluginCache::get compares stamps of size and modification time before it reuses a result, and
 * drops the least recently used one when full. get changes the entries even on a hit and takes no
 * lock, so calls must not overlap.
 */
#include "plugin/PluginFile.h"

#include "plugin/PluginLimits.h"

#include <QFile>
#include <QFileInfo>

namespace ticket {

namespace {
constexpr int kKeptPlugins = 16;

ReadResult refusal(const QString& message) { return {nullptr, {{0, 0, message}}, {}}; }
}  // namespace

ReadResult readPluginFile(const QString& path)
{
    const QFileInfo info(path);
    if (path.isEmpty() || !info.exists())
        return refusal(QStringLiteral("no such file"));
    // A named pipe or a device would block the reader, or never end.
    if (!info.isFile())
        return refusal(QStringLiteral("not a plain file"));
    if (info.size() > limits::kFileBytes)
        return refusal(QStringLiteral("larger than %1 KiB; not a ticket plug-in").arg(limits::kFileBytes / 1024));
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return refusal(QStringLiteral("cannot open: %1").arg(file.errorString()));
    // One byte more than allowed, in case the file grew since it was looked at.
    const QByteArray bytes = file.read(limits::kFileBytes + 1);
    // A failed read also returns no bytes, so only the error state tells it from an empty file.
    if (file.error() != QFileDevice::NoError)
        return refusal(QStringLiteral("cannot read: %1").arg(file.errorString()));
    return readPlugin(bytes, info.absolutePath());
}

PluginCache::Stamp PluginCache::stampOf(const QString& path)
{
    const QFileInfo info(path);
    // A missing file has a stamp of its own, so a "no such file" result is kept until the file
    // appears and its stamp differs.
    if (!info.exists())
        return {path, -1, {}};
    return {path, info.size(), info.lastModified()};
}

bool PluginCache::current(const Entry& entry)
{
    for (const Stamp& s : entry.stamps) {
        if (!(stampOf(s.path) == s))
            return false;
    }
    return true;
}

std::shared_ptr<const ReadResult> PluginCache::get(const QString& path)
{
    // The absolute path is the key, so relative and absolute spellings of a file share one entry.
    const QString key = QFileInfo(path).absoluteFilePath();
    auto found = entries_.find(key);
    if (found != entries_.end() && current(*found)) {
        found->used = ++clock_;
        return found->result;
    }
    if (found != entries_.end())
        entries_.erase(found);
    // The stamps are taken before reading: a file changed while it is read
    // is read again next time.
    Entry entry;
    entry.stamps.push_back(stampOf(key));
    auto result = std::make_shared<const ReadResult>(readPluginFile(key));
    ++reads_;
    for (const QString& picture : result->filesRead)
        entry.stamps.push_back(stampOf(picture));
    entry.result = result;
    entry.used = ++clock_;
    // Room is made before the insert: with 16 entries one goes, and the new one brings the count
    // back to 16. Callers who still hold a dropped result keep it alive through their shared
    // pointer.
    makeRoom();
    entries_.insert(key, entry);
    return result;
}

void PluginCache::makeRoom()
{
    while (entries_.size() >= kKeptPlugins) {
        auto oldest = entries_.begin();
        for (auto it = entries_.begin(); it != entries_.end(); ++it) {
            if (it->used < oldest->used)
                oldest = it;
        }
        entries_.erase(oldest);
    }
}

PluginCache& pluginCache()
{
    static PluginCache cache;
    return cache;
}

}  // namespace ticket
