#pragma once
// Opening a folder in the desktop's file manager, as a double click on it
// would: QDesktopServices::openUrl on the local folder (xdg-open
// underneath). Tests put an opener of their own in its place, so that they
// see the call and nothing is launched.
#include <QString>
#include <functional>

namespace platform {

// Opens the folder; false when nothing could open it (no file manager).
using FolderOpener = std::function<bool(const QString& folder)>;

bool openFolderInFileManager(const QString& folder);

// Replaces the desktop's opener (nullptr restores it).
void setFolderOpener(FolderOpener opener);

}  // namespace platform
