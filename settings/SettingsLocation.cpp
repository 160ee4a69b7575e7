/*
 * Works out the path of the settings file without creating anything; writeSettingsFile makes a
 * missing folder when it saves.
 */
#include "settings/SettingsLocation.h"

#include "platform/Files.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace ini {

QString settingsFileName(const QString& baseName) { return baseName + QStringLiteral(".in4"); }

QString userSettingsFolder()
{
    const QString config = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
    // An empty result must stay empty, since settingsFilePath tests for it; joining would give a
    // path relative to the current folder.
    return config.isEmpty() ? QString() : QDir(config).filePath(QStringLiteral("rumitora"));
}

QString settingsFilePath(const QString& programFolder, const QString& baseName, const QString& userFolder)
{
    const QFileInfo program(programFolder);
    // With no user folder the program's folder is used even if it cannot be written, and a save
    // there then reports the error.
    const bool besideProgram = (program.isDir() && program.isWritable()) || userFolder.isEmpty();
    return QDir(besideProgram ? programFolder : userFolder).filePath(settingsFileName(baseName));
}

QString settingsFilePath()
{
    return settingsFilePath(files::programFolder(), files::programBaseName(), userSettingsFolder());
}

}  // namespace ini
