#pragma once
// Where the program keeps the routes it imports from open data: one folder
// per feed under the user's data folder,
// $XDG_DATA_HOME/rumitora/routes/<feed>/ (~/.local/share/... when
// XDG_DATA_HOME is not set). <feed> is the feed's file name without ".zip",
// or its folder's name.
#include <QString>

// The folder for the feed at feedPath; not made.
QString routesFolderOf(const QString& feedPath);

// Makes the folder with every folder above it that is missing. Returns
// the message of a failure, or an empty text.
QString makeRoutesFolder(const QString& folder);
