/*
 * Imports the feed route a run asks for and points the request at the result. The route is looked
 * up first, then its folder is made and its files written. The request changes only after the last
 * step that can refuse, so a failure leaves it whole.
 */
#include "app/GtfsStart.h"

#include "opendata/FeedRoutes.h"
#include "opendata/RoutesFolder.h"

#include <algorithm>

namespace {

FeedRoute boardOf(const OpenFeed& feed, const GtfsStart& start)
{
    const std::vector<FeedRoute> boards = feed.routes();
    const auto named = [&](const FeedRoute& b) {
        // A negative direction accepts whichever board of the route comes first in the feed's
        // list; 0 or 1 must match exactly.
        return b.routeId == start.routeId && (start.direction < 0 || b.direction == start.direction);
    };
    const auto found = std::find_if(boards.begin(), boards.end(), named);
    if (found != boards.end())
        return *found;
    const bool routeListed =
        std::any_of(boards.begin(), boards.end(), [&](const FeedRoute& b) { return b.routeId == start.routeId; });
    if (routeListed)
        throw FeedRefusal{
            QStringLiteral("路線 %1 には方向 %2 の便がありません").arg(start.routeId).arg(start.direction)};
    throw FeedRefusal{QStringLiteral("フィードに便のある路線 %1 がありません").arg(start.routeId)};
}

}  // namespace

GtfsStartResult importGtfsStart(RunRequest& request)
{
    // Needs both gtfs and startRoute set: the parser refuses --gtfs without --route, and storing
    // --route fills startRoute.
    const GtfsStart& start = *request.gtfs;
    try {
        const OpenFeed feed(start.feed);
        const FeedRoute board = boardOf(feed, start);
        const QString folder = routesFolderOf(start.feed);
        if (const QString fault = makeRoutesFolder(folder); !fault.isEmpty())
            return {fault, {}};
        const QStringList warnings = feed.importInto(board, folder);
        request.fareDir = folder;
        request.tapeDir = folder;
        request.startRoute->route = QString::number(board.number);
        return {{}, warnings};
    } catch (const FeedRefusal& refusal) {
        return {QStringLiteral("路線を読み込めません: %1").arg(refusal.message), {}};
    }
}
