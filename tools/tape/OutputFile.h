#pragma once
// Writing a file whole or not at all: a temporary file in the same folder,
// every write and the flush checked, fsync, renamed over the target, then
// the folder synced. A path that exists and is no regular file is refused.
#include <QByteArray>
#include <QString>

// Empty on success, else why the file was not written (naming it).
QString writeWholeFile(const QString& path, const QByteArray& bytes);
