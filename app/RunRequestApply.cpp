#include "app/RunRequestApply.h"

#include "core/BoardApp.h"
#include "panel/ControlPanel.h"
#include "panel/GraphicalButton.h"
#include "settings/Options.h"
#include "widgets/DisplayWindow.h"

#include <QPushButton>
#include <QTimer>

namespace {

void useRunFolder(int index, const QString& folder)
{
    if (!folder.isEmpty())
        BoardApp::current().runFolders().use(index, folder, board::options().folders.at(index));
}

// Presses the keypad's keys and its "リセット", each with its click.
void typeOnKeypad(const StartRoute& entry)
{
    ControlPanel& panel = board::controlPanel();
    const auto typeDigits = [&](const QString& digits) {
        for (const QChar digit : digits)
            panel.digitKeys.at(digit.digitValue())->click();
    };
    panel.routeKey->click();
    typeDigits(entry.route);
    panel.sectionKey->click();
    typeDigits(entry.section);
    panel.keypadRouteSetButton->click();
}

}  // namespace

void applyRunRequest(const RunRequest& request)
{
    useRunFolder(Options::kFareFolder, request.fareDir);
    useRunFolder(Options::kBroadcastFolder, request.tapeDir);
    if (request.startRoute)
        QTimer::singleShot(0, [entry = *request.startRoute] { typeOnKeypad(entry); });
    if (request.fullScreen)
        board::displayWindow().showFullScreenOn(request.screenIndex);
}
