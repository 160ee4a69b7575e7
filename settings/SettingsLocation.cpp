#include "settings/SettingsLocation.h"

#include "platform/Files.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace ini {

namespace {

QString& userFolderOverride()
{
    static QString folder;
    return folder;
}

// A portable copy: its settings file already lies beside it, in a folder
// the save can replace it in.
bool isPortableCopy(const QString& programFolder, const QString& baseName)
{
    const QFileInfo folder(programFolder);
    return folder.isDir() && folder.isWritable() &&
           QFileInfo(QDir(programFolder).filePath(settingsFileName(baseName))).isFile();
}

}  // namespace

QString settingsFileName(const QString& baseName) { return baseName + QStringLiteral(".in4"); }

QString userSettingsFolder()
{
    if (!userFolderOverride().isEmpty())
        return userFolderOverride();
    // $XDG_CONFIG_HOME, else ~/.config: the folder QSettings keeps voice.ini in.
    const QString config = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
    return QDir(config).filePath(QStringLiteral("rumitora"));
}

void setUserSettingsFolder(const QString& folder) { userFolderOverride() = folder; }

QString settingsFilePath(const QString& programFolder, const QString& baseName, const QString& userFolder)
{
    const QString& folder = isPortableCopy(programFolder, baseName) ? programFolder : userFolder;
    return QDir(folder).filePath(settingsFileName(baseName));
}

QString settingsFilePath()
{
    return settingsFilePath(files::programFolder(), files::programBaseName(), userSettingsFolder());
}

}  // namespace ini
