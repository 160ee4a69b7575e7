#pragma once
// Loading a picture file as the board's panel pictures are loaded: bitmaps,
// GIF and JPEG pictures, told apart by their content, read with Qt's image
// readers. The size is read from the header first, so a small file that
// claims an enormous picture is refused before any memory is taken for it.
#include <QPixmap>
#include <QString>

// The most pixels a panel picture may have: a 4K screen's worth, 32 MiB
// decoded (the board's own picture is 818 x 289).
constexpr qint64 kMaxPanelPicturePixels = qint64(3840) * 2160;

// The picture in the file at path, opened without blocking. VbError 53 when
// there is no such file or it is no plain file (a named pipe, a device),
// 75 when it cannot be opened, 57 when reading it fails, 481 when it holds
// no bitmap, GIF or JPEG picture that can be loaded: also one of more than
// kMaxPanelPicturePixels pixels, one whose data the reader found damaged,
// or a file longer than 128 MiB.
QPixmap loadPictureFile(const QString& path);
