#pragma once
// Files named by the bytes of the command line. A file name on Linux is
// bytes, and one copied from Windows may be Shift-JIS, which no QString
// holds (Qt takes file names as UTF-8 and turns other bytes into U+FFFD);
// so files are opened by those bytes and handed to Qt as open descriptors.
#include "platform/SafeWrite.h"

#include <QByteArray>
#include <QFile>
#include <QString>

namespace bytenamed {

// The name as messages show it: UTF-8, with U+FFFD for bytes that are not.
QString shown(const QByteArray& path);

// Opens path for reading into file, without blocking and only when it is a
// regular file (platform/SafeWrite); false with the reason in error.
bool openForReading(const QByteArray& path, QFile& file, QString& error);

}  // namespace bytenamed
