/*
 * Loads a picture named relative to a plug-in's folder, or says why it cannot. The checks run from
 * cheap to costly: the spelling of the path, where it really leads, the bounded read, the format,
 * the size in pixels, and last the decoding. The first failure returns a null image and a message.
 * The resolved path comes back on success and with failures that concern the picture's contents.
 */
#include "companion/plugin/PluginPictures.h"

#include "companion/plugin/PluginLimits.h"
#include "platform/SafeWrite.h"

#include <QBuffer>
#include <QDir>
#include <QFileInfo>
#include <QImageReader>
#include <QRegularExpression>

namespace ticket {

namespace {

// Compared with what QImageReader finds in the bytes, not with the file's extension: a JPEG named
// "a.png" still loads.
constexpr const char* kFormats[] = {"png", "bmp", "gif", "jpeg"};

QString pathProblem(const QString& relative)
{
    static const QRegularExpression driveLetter(QStringLiteral("^[A-Za-z]:"));
    if (relative.isEmpty())
        return QStringLiteral("the picture's file name is empty");
    // The drive letter is tested apart because "C:a.png" has no slash; it is refused on every
    // platform.
    if (relative.startsWith(u'/') || driveLetter.match(relative).hasMatch())
        return QStringLiteral("the picture must be named relative to the plug-in's folder, not by an absolute path");
    if (relative.contains(u'\\'))
        return QStringLiteral("write the picture's path with \"/\", not \"\\\"");
    // Only a whole path segment counts: "a/../b.png" is refused, "a..b.png" is not. Backslashes
    // were refused above, so splitting at "/" finds every segment.
    if (relative.split(u'/').contains(QStringLiteral("..")))
        return QStringLiteral("the picture must be inside the plug-in's folder; \"..\" is not allowed");
    return {};
}

bool inside(const QString& folder, const QString& file)
{
    // canonicalPath is empty when the folder does not exist; without that test the root would be
    // "/" and match every absolute path. The added slash keeps "/p/tick" from matching
    // "/p/ticket/a.png".
    const QString root = QDir(folder).canonicalPath();
    return !root.isEmpty() && file.startsWith(root + u'/');
}

bool knownFormat(const QByteArray& format)
{
    for (const char* f : kFormats) {
        if (format == f)
            return true;
    }
    return false;
}

}  // namespace

PictureLoad loadPicture(const QString& folder, const QString& relativePath)
{
    if (const QString problem = pathProblem(relativePath); !problem.isEmpty())
        return {{}, {}, problem};
    const QFileInfo info(QDir(folder).filePath(relativePath));
    // A link whose target is missing also ends here, so the canonical path below is not empty.
    if (!info.exists())
        return {{}, {}, QStringLiteral("no picture \"%1\" in the plug-in's folder").arg(relativePath)};
    // Links are resolved first, so a link inside the folder that points elsewhere is refused
    // although its name passed pathProblem.
    const QString real = info.canonicalFilePath();
    if (!inside(folder, real))
        return {{}, {}, QStringLiteral("\"%1\" leads outside the plug-in's folder").arg(relativePath)};
    // Opened without blocking, and only a plain file within the bound.
    safefile::FileRead read = safefile::readFile(real, limits::kPictureBytes);
    if (read.failure && read.failure->fault == safefile::Fault::NotRegularFile)
        return {{}, {}, QStringLiteral("\"%1\" is not a plain file").arg(relativePath)};
    if (read.failure && read.failure->fault == safefile::Fault::TooLarge)
        return {{},
                real,
                QStringLiteral("\"%1\" is larger than %2 MiB").arg(relativePath).arg(limits::kPictureBytes >> 20)};
    if (read.failure)
        return {{},
                real,
                QStringLiteral("cannot open \"%1\": %2")
                    .arg(relativePath, safefile::reason(*read.failure, safefile::Language::English))};
    // The buffer only points at read.bytes, so read must outlive the reader.
    QBuffer buffer(&read.bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    if (!knownFormat(reader.format()))
        return {{}, real, QStringLiteral("\"%1\" is no PNG, BMP, GIF or JPEG picture").arg(relativePath)};
    // The size comes from the header: a huge picture is refused before any
    // of it is decoded.
    const QSize size = reader.size();
    if (!size.isValid())
        return {{}, real, QStringLiteral("cannot read the size of the picture \"%1\"").arg(relativePath)};
    if (size.width() > limits::kMaxPictureSide || size.height() > limits::kMaxPictureSide)
        return {{},
                real,
                QStringLiteral("\"%1\" must be at most %2 × %2 pixels").arg(relativePath).arg(limits::kMaxPictureSide)};
    // One call reads one image: an animated GIF gives its first frame.
    QImage image = reader.read();
    if (image.isNull())
        return {{}, real, QStringLiteral("cannot read the picture \"%1\": %2").arg(relativePath, reader.errorString())};
    return {image, real, {}};
}

}  // namespace ticket
