#include "platform/PictureFile.h"

#include "platform/DecodeWarnings.h"
#include "platform/SafeWrite.h"
#include "platform/VbError.h"

#include <QBuffer>
#include <QImage>
#include <QImageReader>
#include <QtEndian>
#include <array>
#include <cerrno>

namespace {

constexpr std::array kPictureFormats{"bmp", "gif", "jpeg"};

// Qt's allocation limit for a decoded picture: no file of a picture within
// it is longer, even an uncompressed bitmap.
constexpr qint64 kLargestPictureFileBytes = qint64{128} << 20;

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

// 53 for what is no plain file or does not exist, as for a name that finds
// nothing; 481 for a file longer than any picture the board shows; 75 for
// one that cannot be opened, 57 for one that cannot be read.
[[noreturn]] void raiseReadFailure(const safefile::FileFailure& failure)
{
    const QString detail = safefile::describe(failure, safefile::Language::Japanese);
    if (failure.fault == safefile::Fault::TooLarge)
        raise(vberr::InvalidPicture, detail);
    if (failure.fault == safefile::Fault::NotRegularFile || failure.systemError == ENOENT ||
        failure.systemError == ENOTDIR)
        throw VbError(vberr::FileNotFound);
    raise(failure.step == safefile::Step::Read ? vberr::DeviceIo : vberr::PathFileAccess, detail);
}

void checkPixels(QSize size)
{
    if (qint64(size.width()) * size.height() > kMaxPanelPicturePixels)
        raise(vberr::InvalidPicture, QStringLiteral("%1 × %2 ピクセルは大きすぎます。%3 ピクセルまでです")
                                         .arg(size.width())
                                         .arg(size.height())
                                         .arg(kMaxPanelPicturePixels));
}

// The logical screen of a GIF file, from its first ten bytes: Qt's reader
// draws the first frame on a picture of that size, while the size it
// reports beforehand is the frame's own.
QSize gifScreen(const QByteArray& bytes)
{
    if (bytes.size() < 10 || !bytes.startsWith("GIF8"))
        return {};
    return {qFromLittleEndian<quint16>(bytes.constData() + 6), qFromLittleEndian<quint16>(bytes.constData() + 8)};
}

}  // namespace

QPixmap loadPictureFile(const QString& path)
{
    // Opened without blocking, and only a plain file within the bound.
    safefile::FileRead read = safefile::readFile(path, kLargestPictureFileBytes);
    if (read.failure)
        raiseReadFailure(*read.failure);
    QBuffer file(&read.bytes);
    file.open(QIODevice::ReadOnly);
    // The reader decides by content alone: the file's name says nothing.
    QImageReader reader(&file);
    if (!isPictureFormat(reader.format()))
        throw VbError(vberr::InvalidPicture);
    const QSize size = reader.size();
    if (!size.isValid())
        raise(vberr::InvalidPicture, QStringLiteral("画像の大きさが読めません"));
    checkPixels(size.expandedTo(gifScreen(read.bytes)));
    const DecodeWarnings warnings;
    const QImage picture = reader.read();
    if (picture.isNull()) {
        if (reader.error() == QImageReader::DeviceError)
            raise(vberr::DeviceIo, reader.errorString());
        raise(vberr::InvalidPicture, reader.errorString());
    }
    if (warnings.count() > 0)
        raise(vberr::InvalidPicture, QStringLiteral("画像のデータが壊れています"));
    checkPixels(picture.size());
    return QPixmap::fromImage(picture);
}
