// The readings file on disk, read and written through platform/SafeWrite.
#include "platform/Readings.h"

#include "platform/Files.h"
#include "platform/SafeWrite.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>
#include <cerrno>

namespace speech {
namespace {

// Writes bytes as path's new content with platform/SafeWrite, making its
// folder when missing. Empty on success, else the file and the reason.
QString replaceFile(const QString& path, const QByteArray& bytes)
{
    const QString folder = QFileInfo(path).absolutePath();
    if (!QDir().mkpath(folder))
        return QStringLiteral("%1: フォルダを作れません").arg(folder);
    const auto failure = safefile::writeFile(path, bytes);
    return failure ? safefile::describe(*failure, safefile::Language::Japanese) : QString();
}

}  // namespace

ReadingsLoad loadReadingsFile(const QString& path)
{
    // Opened without blocking and only as a regular file, within the bound.
    const safefile::FileRead file = safefile::readFile(path, kMaxReadingsBytes);
    if (file.failure && file.failure->systemError == ENOENT)
        return {};
    if (file.failure) {
        ReadingsLoad load;
        load.refused = true;
        load.problems << ReadingsProblem{path, 0,
                                         safefile::reason(*file.failure, safefile::Language::Japanese) +
                                             QStringLiteral("。ファイル全体を使いません")};
        return load;
    }
    return parseReadings(file.bytes, path);
}

QString userReadingsPath()
{
    const QString config = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
    return QDir(config).filePath(QStringLiteral("rumitora/") + kReadingsFileName);
}

QStringList readingsFilesFor(const QString& tapeFolder)
{
    QStringList files{userReadingsPath()};
    if (!tapeFolder.isEmpty()) {
        const QString named = files::withSeparator(tapeFolder) + kReadingsFileName;
        const QString found = files::findFile(named);  // Readings.CSV copied from Windows too
        files << (found.isEmpty() ? named : found);
    }
    return files;
}

QString saveReadingsFile(const QString& path, const QList<ReadingEntry>& entries)
{
    return replaceFile(path, readingsFileText(entries));
}

}  // namespace speech
