/*
 * Reads plug-in files and keeps the results in a small cache keyed by absolute path. A lookup
 * compares the stamps of the plug-in file and of the pictures it read with the disk; if all agree
 * the shared result is returned, otherwise the file is read again. Refusals are results too and
 * are cached the same way. A counter that rises with each lookup tells which entry was used
 * longest ago.
 */
#include "companion/plugin/PluginFile.h"

#include "companion/plugin/PluginLimits.h"
#include "platform/SafeWrite.h"

#include <QFileInfo>
#include <cerrno>

namespace ticket {

namespace {
constexpr int kKeptPlugins = 16;

ReadResult refusal(const QString& message) { return {nullptr, {{0, 0, message}}, {}}; }

// Why the file could not be read, as the plug-in's reader says it.
QString readProblem(const safefile::FileFailure& failure)
{
    switch (failure.fault) {
    case safefile::Fault::NotRegularFile:
        return QStringLiteral("not a plain file");
    case safefile::Fault::TooLarge:
        return QStringLiteral("larger than %1 KiB; not a ticket plug-in").arg(limits::kFileBytes / 1024);
    case safefile::Fault::System:
        break;
    }
    // A missing file gets the same words as an empty path in readPluginFile.
    if (failure.systemError == ENOENT)
        return QStringLiteral("no such file");
    const QString reason = safefile::reason(failure, safefile::Language::English);
    return (failure.step == safefile::Step::Read ? QStringLiteral("cannot read: ") : QStringLiteral("cannot open: ")) +
           reason;
}
}  // namespace

ReadResult readPluginFile(const QString& path)
{
    if (path.isEmpty())
        return refusal(QStringLiteral("no such file"));
    // Opened without blocking, and only a plain file: a named pipe or a
    // device would block the reader, or never end.
    const safefile::FileRead read = safefile::readFile(path, limits::kFileBytes);
    if (read.failure)
        return refusal(readProblem(*read.failure));
    return readPlugin(read.bytes, QFileInfo(path).absolutePath());
}

PluginCache::Stamp PluginCache::stampOf(const QString& path)
{
    const QFileInfo info(path);
    // No real file has size -1, so a file that appears or vanishes changes its stamp and a cached
    // "no such file" does not outlive it.
    if (!info.exists())
        return {path, -1, {}};
    return {path, info.size(), info.lastModified()};
}

bool PluginCache::current(const Entry& entry)
{
    // A changed picture makes the entry stale even when the plug-in file itself is untouched.
    for (const Stamp& s : entry.stamps) {
        if (!(stampOf(s.path) == s))
            return false;
    }
    return true;
}

std::shared_ptr<const ReadResult> PluginCache::get(const QString& path)
{
    // Relative and absolute spellings of one path share an entry; symbolic links are not resolved.
    const QString key = QFileInfo(path).absoluteFilePath();
    auto found = entries_.find(key);
    if (found != entries_.end() && current(*found)) {
        found->used = ++clock_;
        return found->result;
    }
    // Removed before makeRoom runs, so that a stale entry does not cost another plug-in its place.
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
    makeRoom();
    entries_.insert(key, entry);
    return result;
}

void PluginCache::makeRoom()
{
    // Leaves room for the entry about to be inserted: at 16 entries one goes, and the insertion
    // makes 16 again. A caller still holding the removed result keeps it alive through its
    // shared_ptr.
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
