#pragma once
// Loading a picture file as the board's panel pictures are loaded: bitmaps,
// GIF and JPEG pictures, told apart by their content, read with Qt's image
// readers. Qt's allocation limit stays in force, so a small file that
// claims an enormous picture is refused before any memory is taken for it.
#include <QPixmap>
#include <QString>

// The picture in the file at path. VbError 53 when there is no such file,
// 75 when it cannot be opened, 57 when reading it fails, 481 when it holds
// no bitmap, GIF or JPEG picture that can be loaded (also one larger than
// the allocation limit).
QPixmap loadPictureFile(const QString& path);
