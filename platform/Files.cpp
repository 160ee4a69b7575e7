/*
 * Resolves file names written with backslashes or in another letter case to files on disk, and
 * tells the program's own name and folder. A lookup tries the exact path first and lists the
 * folder only when that fails. The name and folder come from the application object unless an
 * override is set; an empty override means none.
 */
#include "platform/Files.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace files {
namespace {
QString& baseNameOverride()
{
    static QString name;
    return name;
}

QString& folderOverride()
{
    static QString folder;
    return folder;
}
}  // namespace

QString withSeparator(const QString& folder)
{
    if (folder.isEmpty() || folder.endsWith(u'/') || folder.endsWith(u'\\'))
        return folder;
    return folder + QDir::separator();
}

namespace {
QString nativePath(const QString& path)
{
    QString native = path;
    native.replace(u'\\', u'/');
    return native;
}
}  // namespace

// dir() drops the last part of the path: for "data\12.csv" the folder "data" is tested, not the
// file.
bool folderExists(const QString& path) { return QFileInfo(nativePath(path)).dir().exists(); }

QString findFile(const QString& path)
{
    if (path.isEmpty())
        return {};
    QFileInfo exact(nativePath(path));
    if (exact.isFile())
        return exact.filePath();
    QDir folder = exact.dir();
    if (!folder.exists())
        return {};
    const QString wanted = exact.fileName();
    // Plain files only: opening a named pipe or a device for reading could
    // block the window thread.
    const auto entries = folder.entryList(QDir::Files | QDir::Hidden);
    for (const QString& entry : entries) {
        // "12TP.CSV" thus finds "12Tp.csv". Only the file name is matched this way; the folders
        // before it must have their exact case. Of several entries differing only in case, the
        // first listed wins.
        if (entry.compare(wanted, Qt::CaseInsensitive) == 0 && QFileInfo(folder.filePath(entry)).isFile())
            return folder.filePath(entry);
    }
    return {};
}

bool fileExists(const QString& path) { return !findFile(path).isEmpty(); }

QString programBaseName()
{
    if (!baseNameOverride().isEmpty())
        return baseNameOverride();
    return QFileInfo(QCoreApplication::applicationFilePath()).completeBaseName();
}

QString programFolder()
{
    return folderOverride().isEmpty() ? QCoreApplication::applicationDirPath() : folderOverride();
}

void setProgramBaseName(const QString& name) { baseNameOverride() = name; }

void setProgramFolder(const QString& folder) { folderOverride() = folder; }

}  // namespace files
