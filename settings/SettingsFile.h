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
#include <functional>

class QIODevice;

namespace ini {

// The bytes of the file at path. VbError 53 when there is no such file,
// 75 when it is no plain file (a folder, a named pipe) or cannot be opened,
// 321 when it is longer than any settings file can be (refused before any
// of it is read), 57 when reading fails.
QByteArray readSettingsFile(const QString& path);

// readSettingsFile, then the record decoded from it.
SettingsRecord loadSettingsFile(const QString& path);

// Writes bytes to a temporary file beside path and renames it over path
// (creating path's folder first when missing). VbError 75 when the
// temporary file cannot be made, 57 when writing or the rename fails; the
// old file is then untouched and no temporary file is left behind.
void writeSettingsFile(const QString& path, const QByteArray& bytes);

// The record encoded and written with writeSettingsFile.
void saveSettingsFile(const QString& path, const SettingsRecord& record);

// The one write of writeSettingsFile goes through this function; it
// returns the number of bytes written, -1 on failure. Tests install one
// that fails part way; nullptr restores the plain write.
using SettingsWrite = std::function<qint64(QIODevice& file, QByteArrayView bytes)>;
void setSettingsWrite(SettingsWrite write);

}  // namespace ini
