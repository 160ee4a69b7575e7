/*
 * Hands the run's folders over at once but leaves the route to a zero timer, so that its key
 * presses come later, from the event loop. They go through the panel's own buttons in a fixed
 * order: route, section, then the entry button.
 */
#include "app/RunRequestApply.h"

#include "core/BoardApp.h"
#include "panel/GraphicalButton.h"
#include "panel/frmCtl.h"
#include "settings/frmOption.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTimer>

namespace {

void useRunFolder(int index, const QString& folder)
{
    if (!folder.isEmpty())
        BoardApp::current().runFolders().use(index, folder, board::option().Text2.at(index)->text());
}

// Presses the keypad's keys and its "リセット", each with its click.
void typeOnKeypad(const StartRoute& entry)
{
    frmCtl& panel = board::ctl();
    const auto typeDigits = [&](const QString& digits) {
        for (const QChar digit : digits)
            panel.CommandButton1.at(digit.digitValue())->click();
    };
    panel.CommandButton1[frmCtl::kRouteKey]->click();
    typeDigits(entry.route);
    panel.CommandButton1[frmCtl::kSectionKey]->click();
    // Without a section this types nothing, and the section key stands alone.
    typeDigits(entry.section);
    panel.Command1[frmCtl::kKeypadEntry]->click();
}

}  // namespace

void applyRunRequest(const RunRequest& request)
{
    useRunFolder(frmOption::kFareFolder, request.fareDir);
    useRunFolder(frmOption::kBroadcastFolder, request.tapeDir);
    // The lambda holds a copy, as request may be gone when it runs.
    if (request.startRoute)
        QTimer::singleShot(0, [entry = *request.startRoute] { typeOnKeypad(entry); });
}
