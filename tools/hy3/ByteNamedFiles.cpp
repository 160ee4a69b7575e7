/*
 * Opens files by their raw name bytes; the decoded name serves messages only, never the opening.
 */
#include "tools/hy3/ByteNamedFiles.h"

namespace bytenamed {

QString shown(const QByteArray& path) { return QString::fromUtf8(path); }

bool openForReading(const QByteArray& path, QFile& file, QString& error)
{
    const auto failure = safefile::openRegularFile(path, file);
    if (failure)
        error = safefile::reason(*failure, safefile::Language::English);
    return !failure;
}

}  // namespace bytenamed
