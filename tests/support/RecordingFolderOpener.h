#pragma once
// Stands in for the desktop's file manager: records every folder it is
// asked to open and answers whether one opened it.
#include "platform/FolderOpener.h"

#include <QStringList>

class RecordingFolderOpener {
public:
    RecordingFolderOpener()
    {
        platform::setFolderOpener([this](const QString& folder) {
            opened.append(folder);
            return opens;
        });
    }
    ~RecordingFolderOpener() { platform::setFolderOpener(nullptr); }

    bool opens = true;  // false: as on a desktop with no file manager
    QStringList opened;
};
