#pragma once
// The user's panel picture read last, kept with the identity of its file.
// Start-up shows the selected backlight more than once (the restore, the
// panel's state, the options' apply): the file is decoded once, and a file
// that cannot be loaded is reported once, not at each of them.
#include <QDateTime>
#include <QPixmap>
#include <QString>
#include <optional>

class LastPanelPicture {
public:
    // The picture in the file at path, through loadPictureFile (and its
    // VbError) unless it is the file read last and unchanged since: then
    // the picture read then, or empty when that read failed.
    std::optional<QPixmap> load(const QString& path);

private:
    struct Identity {
        QString path;
        qint64 size = 0;
        QDateTime modified;
        bool operator==(const Identity&) const = default;
    };
    std::optional<Identity> identity_;
    QPixmap picture_;  // null when the file could not be loaded
};
