#pragma once
// Files named by the bytes of the command line. A file name on Linux is
// bytes, and one copied from Windows may be Shift-JIS, which no QString
// holds (Qt takes file names as UTF-8 and turns other bytes into U+FFFD);
// so files are opened by those bytes and handed to Qt as open descriptors.
#include <QByteArray>
#include <QFile>
#include <QString>

namespace bytenamed {

// The name as messages show it: UTF-8, with U+FFFD for bytes that are not.
QString shown(const QByteArray& path);

// Opens path for reading into file; false with the system's reason in error.
bool openForReading(const QByteArray& path, QFile& file, QString& error);

// Writes bytes to path whole or not at all: into a new file beside it,
// which then takes the place of path. False with the reason in error.
bool writeWhole(const QByteArray& path, const QByteArray& bytes, QString& error);

}  // namespace bytenamed
