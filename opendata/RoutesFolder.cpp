/*
 * Derives a feed's folder under the user's data folder from the feed's path, and makes a folder on
 * request, with failures returned as text for the user.
 */
#include "opendata/RoutesFolder.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace {

QString feedName(const QString& feedPath)
{
    // cleanPath drops a trailing slash, after which fileName() would be empty: "feeds/city/" and
    // "feeds/city.zip" both give "city".
    QString name = QFileInfo(QDir::cleanPath(feedPath)).fileName();
    if (name.endsWith(QLatin1String(".zip"), Qt::CaseInsensitive))
        name.chop(4);
    // The root folder, ".zip" alone and the like name no folder of their own.
    return name.isEmpty() || name == u"." || name == u".." ? QStringLiteral("feed") : name;
}

}  // namespace

QString routesFolderOf(const QString& feedPath)
{
    const QString data = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    return QDir(data).filePath(QStringLiteral("rumitora/routes/") + feedName(feedPath));
}

QString makeRoutesFolder(const QString& folder)
{
    const QFileInfo info(folder);
    if (info.exists() && !info.isDir())
        return QStringLiteral("路線のフォルダを作れません（同じ名前のファイルがあります）: %1").arg(folder);
    if (!QDir().mkpath(folder))
        return QStringLiteral("路線のフォルダを作れません: %1").arg(folder);
    return {};
}
