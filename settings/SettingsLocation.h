#pragma once
// Where the settings file lives. It is named after the program file
// (<base name>.in4), so a copy of the program under another name keeps
// settings of its own. It lies in the user's settings folder
// ($XDG_CONFIG_HOME/rumitora, else ~/.config/rumitora, where voice.ini
// lies too), whatever folder the program was installed to: an installed
// program never gets a file that no package owns beside it. The one
// exception is a portable copy: a folder that holds the program and its
// settings file and can be written keeps using that file. Nothing is ever
// copied from one place to the other, so neither file overwrites the other.
#include <QString>

namespace ini {

// "<base name>.in4".
QString settingsFileName(const QString& baseName);

// The user's folder for our settings: <configuration folder>/rumitora, or
// the folder a test set.
QString userSettingsFolder();

// Tests give each run a settings folder of its own (empty restores).
void setUserSettingsFolder(const QString& folder);

// The settings file of a program named baseName in programFolder: the
// <base name>.in4 beside it when that file already exists and programFolder
// can be written (a portable copy), else the one in userFolder.
QString settingsFilePath(const QString& programFolder, const QString& baseName, const QString& userFolder);

// The settings file of the running program.
QString settingsFilePath();

}  // namespace ini
