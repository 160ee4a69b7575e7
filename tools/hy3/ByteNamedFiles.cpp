#include "tools/hy3/ByteNamedFiles.h"

#include <unistd.h>

namespace bytenamed {

QString shown(const QByteArray& path) { return QString::fromUtf8(path); }

bool openForReading(const QByteArray& path, QFile& file, QString& error)
{
    const safefile::OpenedFile opened = safefile::openRegularFile(path);
    if (opened.failure) {
        error = safefile::reason(*opened.failure, safefile::Language::English);
        return false;
    }
    if (!file.open(opened.fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        error = file.errorString();
        ::close(opened.fd);
        return false;
    }
    return true;
}

}  // namespace bytenamed
