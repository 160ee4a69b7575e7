#pragma once
// File names as the board's data uses them: folders written with "\" and
// names whose letter case may differ from the file on disk (data copied
// from a system that ignores case, such as 12.HY3 or 12Tp.csv).
#include <QString>

namespace files {

// The folder with a separator appended when it is not empty and ends in
// neither "/" nor "\".
QString withSeparator(const QString& folder);

// The path of an existing plain file named by path: the path itself (with
// "\" read as a separator) when it exists, else the one entry of its folder
// whose name equals the file name ignoring case. Empty when none exists;
// folders, named pipes and devices are no files.
QString findFile(const QString& path);

// Whether the folder that path names its file in exists (the current
// folder for a bare name).
bool folderExists(const QString& path);

// Whether findFile finds a file.
bool fileExists(const QString& path);

// The program file's base name ("742"), its folder, for settings and
// aliases. Tests may set another base name and folder (empty restores).
QString programBaseName();
QString programFolder();
void setProgramBaseName(const QString& name);
void setProgramFolder(const QString& folder);

}  // namespace files
