#pragma once
// Pictures of a plug-in, which come from its own folder only: a path that
// is absolute, holds "..", a backslash or a drive letter, or that leads
// outside the folder through a symbolic link is refused, as is a file that
// is not a plain file, too large, or a picture larger than a ticket can be.
#include <QImage>
#include <QString>

namespace ticket {

struct PictureLoad {
    QImage image;
    QString path;     // the file read, when one was
    QString problem;  // why there is no image
};

PictureLoad loadPicture(const QString& folder, const QString& relativePath);

}  // namespace ticket
