#include "core/BoardApp.h"

#include "core/BoardSettingsHost.h"
#include "core/FareTable.h"
#include "core/PanelVerbs.h"
#include "settings/OptionsDialog.h"
#include "settings/SettingsRecord.h"
#include "ticket/TicketPreviewBox.h"
#include "widgets/DisplayWindow.h"

#include <QWidget>
#include <cstdlib>
#include <utility>

namespace {
BoardApp* alive = nullptr;
}

BoardApp::BoardApp(PanelMaker makePanel)
    : fareTable_(std::make_unique<FareTable>()),
      settingsRecord_(std::make_unique<SettingsRecord>()),
      settingsHost_(std::make_unique<BoardSettingsHost>(*this)),
      makePanel_(std::move(makePanel))
{
    if (alive)
        std::abort();  // two applications would share board::'s windows
    alive = this;
}

BoardApp::~BoardApp()
{
    // Windows first, while current() still answers for their destructors.
    displayWindow_.reset();
    panel_.reset();
    optionsDialog_.reset();
    alive = nullptr;
}

BoardApp& BoardApp::current()
{
    if (!alive)
        std::abort();
    return *alive;
}

DisplayWindow& BoardApp::displayWindow()
{
    if (!displayWindow_) {
        displayWindow_ = std::make_unique<DisplayWindow>();
        // The operator cannot use the control panel while the display
        // window's digit dialog is open.
        QObject::connect(displayWindow_.get(), &DisplayWindow::digitDialogOpen, displayWindow_.get(),
                         [this](bool open) { panel().panelWindow().setEnabled(!open); });
    }
    return *displayWindow_;
}

PanelVerbs& BoardApp::panel()
{
    if (!panel_) {
        if (!makePanel_)
            std::abort();  // the program and its tests always name their panel
        panel_ = makePanel_();
    }
    return *panel_;
}

OptionsDialog& BoardApp::optionsDialog()
{
    if (!optionsDialog_) {
        optionsDialog_ = std::make_unique<OptionsDialog>(*settingsHost_);
        // The options dialog reaches the control panel's ticket preview, when
        // the application has a control panel.
        optionsDialog_->setTicketPreview(
            [this]() -> TicketPreviewBox* { return makePanel_ ? &panel().ticketPreview() : nullptr; });
    }
    return *optionsDialog_;
}

const Options& BoardApp::options()
{
    if (!options_)
        options_ = builtInOptions();
    return *options_;
}

void BoardApp::setOptions(const Options& options)
{
    options_ = options;
    if (optionsDialog_)
        optionsDialog_->setOptions(options);
}
