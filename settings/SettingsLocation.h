#pragma once
// Where the settings file lives. It is named after the program file
// (<base name>.in4), so a copy of the program under another name keeps
// settings of its own. It lies beside the program when the program's
// folder can be written; otherwise (a program installed for every user)
// in the user's configuration folder under the same name.
#include <QString>

namespace ini {

// "<base name>.in4".
QString settingsFileName(const QString& baseName);

// The user's folder for our settings: <configuration folder>/rumitora.
QString userSettingsFolder();

// The settings file of a program named baseName in programFolder: beside
// it when programFolder is a folder that can be written, else in
// userFolder (beside the program again when userFolder is empty).
QString settingsFilePath(const QString& programFolder, const QString& baseName, const QString& userFolder);

// The settings file of the running program.
QString settingsFilePath();

}  // namespace ini
