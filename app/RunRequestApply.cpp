/*
 * Carries a run's request over to the started board: folders and full screen take effect during
 * the call, the route and its timetable run later, from a zero timer.
 */
#include "app/RunRequestApply.h"

#include "core/BoardApp.h"
#include "panel/ControlPanel.h"
#include "remote/TimetableRun.h"
#include "settings/Options.h"
#include "widgets/DisplayWindow.h"

#include <QTimer>

namespace {

void useRunFolder(int index, const QString& folder)
{
    if (!folder.isEmpty())
        BoardApp::current().runFolders().use(index, folder, board::options().folders.at(index));
}

}  // namespace

void applyRunRequest(const RunRequest& request)
{
    useRunFolder(Options::kFareFolder, request.fareDir);
    useRunFolder(Options::kBroadcastFolder, request.tapeDir);
    // The lambda holds copies, because the caller's request may be gone by the time the event loop
    // runs it.
    if (request.startRoute)
        QTimer::singleShot(0, [entry = *request.startRoute, request] {
            board::controlPanel().typeRoute({entry.route, entry.section});
            if (request.timetableRun)
                timetableRun().startOrShowWhy(request.runSpeed);
        });
    if (request.fullScreen)
        board::displayWindow().showFullScreenOn(request.screenIndex);
}
