#pragma once
// Reading and writing the settings file as a whole. The reader takes the
// entire file into memory before anything is decoded, so a damaged file
// yields an error and no settings at all; the writer replaces the file in
// one step, so a failure at any point leaves the old file as it was.
// Every failure is a VbError carrying the system's description of it.
#include "settings/SettingsRecord.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

namespace ini {

// The bytes of the file at path, read without blocking (platform/SafeWrite).
// VbError 53 when there is no such file, 75 when it is no plain file (a
// folder, a named pipe) or cannot be opened, 321 when it is longer than any
// settings file can be (refused before any of it is read), 57 when reading
// fails; the description names the file and the system's reason.
QByteArray readSettingsFile(const QString& path);

// readSettingsFile, then the record decoded from it.
SettingsRecord loadSettingsFile(const QString& path);

// Writes bytes as path's new content with platform/SafeWrite (creating
// path's folder first when missing: VbError 76 when it cannot be made).
// VbError 75 when path is no regular file or the temporary file cannot be
// made, 57 when writing, syncing or the rename fails; the description names
// the file and the system's reason, and the old file is left untouched.
void writeSettingsFile(const QString& path, const QByteArray& bytes);

// The record encoded and written with writeSettingsFile.
void saveSettingsFile(const QString& path, const SettingsRecord& record);

}  // namespace ini
