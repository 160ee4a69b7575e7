/*
 * Sends a request to open a folder either to a replacement function, if one is set, or to the
 * desktop; an empty std::function means no replacement.
 */
#include "platform/FolderOpener.h"

#include <QDesktopServices>
#include <QUrl>

namespace platform {

namespace {

FolderOpener& replacedOpener()
{
    static FolderOpener opener;
    return opener;
}

}  // namespace

bool openFolderInFileManager(const QString& folder)
{
    if (const FolderOpener& opener = replacedOpener())
        return opener(folder);
    return QDesktopServices::openUrl(QUrl::fromLocalFile(folder));
}

void setFolderOpener(FolderOpener opener) { replacedOpener() = std::move(opener); }

}  // namespace platform
