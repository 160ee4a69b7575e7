// The control panel's context menu: a right click on the panel's
// background (or on a control that has no menu of its own) opens it; the
// panel's face shows nothing of it.
#include "panel/ControlPanel.h"

#include "core/BoardApp.h"
#include "core/RunFolders.h"
#include "opendata/FeedImportDialog.h"
#include "panel/ModalShow.h"
#include "settings/Options.h"
#include "widgets/DisplayWindow.h"

#include <QContextMenuEvent>
#include <QMenu>

void ControlPanel::contextMenuEvent(QContextMenuEvent* event)
{
    auto* menu = new QMenu(this);
    menu->setAttribute(Qt::WA_DeleteOnClose);
    fillContextMenu(*menu);
    menu->popup(event->globalPos());
}

void ControlPanel::addContextMenuEntries(MenuEntries entries) { menuEntries_.push_back(std::move(entries)); }

void ControlPanel::fillContextMenu(QMenu& menu)
{
    addOpenDataEntry(menu);
    for (const MenuEntries& entries : menuEntries_)
        entries(menu);
}

void ControlPanel::addOpenDataEntry(QMenu& menu)
{
    menu.addAction(QStringLiteral("オープンデータから路線を読み込む..."), this,
                   &ControlPanel::importRoutesFromOpenData);
}

void ControlPanel::importRoutesFromOpenData()
{
    FeedImportDialog dialog(this);
    DisplayWindow& display = board::displayWindow();
    display.setEnabled(false);
    showModal(dialog);
    display.setEnabled(true);
    const auto choice = dialog.choice();
    if (!choice)
        return;
    const Options& options = board::options();
    for (const int folder : {Options::kFareFolder, Options::kBroadcastFolder})
        BoardApp::current().runFolders().use(folder, choice->folder, options.folders.at(folder));
    typeRoute({QString::number(choice->route), {}});
}
