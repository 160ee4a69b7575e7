/*
 * Remembers one picture under its file's absolute path, size and modification time; a change in
 * any of them makes load read the file again.
 */
#include "panel/LastPanelPicture.h"

#include "platform/PictureFile.h"

#include <QFileInfo>

std::optional<QPixmap> LastPanelPicture::load(const QString& path)
{
    const QFileInfo info(path);
    const Identity identity{info.absoluteFilePath(), info.size(), info.lastModified()};
    if (identity_ == identity) {
        if (picture_.isNull())
            return std::nullopt;
        return picture_;
    }
    // Set before loading, so when loadPictureFile throws, the next call for the unchanged file
    // returns empty instead of throwing again.
    identity_ = identity;
    picture_ = QPixmap();
    picture_ = loadPictureFile(path);  // a failure leaves the null picture remembered
    return picture_;
}
