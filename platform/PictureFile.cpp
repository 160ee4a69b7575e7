#include "platform/PictureFile.h"

#include "platform/VbError.h"

#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QImageReader>
#include <array>

namespace {

constexpr std::array kPictureFormats{"bmp", "gif", "jpeg"};

bool isPictureFormat(const QByteArray& format)
{
    for (const char* known : kPictureFormats) {
        if (format == known)
            return true;
    }
    return false;
}

[[noreturn]] void raise(int number, const QString& detail)
{
    throw VbError(number, vbErrorDescription(number) + QStringLiteral("（") + detail + QStringLiteral("）"));
}

}  // namespace

QPixmap loadPictureFile(const QString& path)
{
    if (!QFileInfo(path).isFile())
        throw VbError(vberr::FileNotFound);
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        raise(vberr::PathFileAccess, file.errorString());
    // The reader decides by content alone: the file's name says nothing.
    QImageReader reader(&file);
    if (!isPictureFormat(reader.format()))
        throw VbError(vberr::InvalidPicture);
    const QImage picture = reader.read();
    if (picture.isNull()) {
        if (reader.error() == QImageReader::DeviceError)
            raise(vberr::DeviceIo, reader.errorString());
        raise(vberr::InvalidPicture, reader.errorString());
    }
    return QPixmap::fromImage(picture);
}
