#include "core/BoardApp.h"

#include "core/BoardSettingsHost.h"
#include "core/DataIo.h"
#include "core/PanelVerbs.h"
#include "settings/SettingsRecord.h"
#include "settings/frmOption.h"
#include "ticket/TicketPreviewBox.h"
#include "widgets/Form1.h"

#include <QWidget>
#include <cstdlib>
#include <utility>

namespace {
BoardApp* alive = nullptr;
}

BoardApp::BoardApp(PanelMaker makePanel)
    : dataIo_(std::make_unique<DataIo>()),
      settings_(std::make_unique<SettingsRecord>()),
      settingsHost_(std::make_unique<BoardSettingsHost>(*this)),
      makePanel_(std::move(makePanel))
{
    if (alive)
        std::abort();  // two applications would share the default windows
    alive = this;
}

BoardApp::~BoardApp()
{
    // Windows first, while current() still answers for their destructors.
    form1_.reset();
    panel_.reset();
    option_.reset();
    alive = nullptr;
}

BoardApp& BoardApp::current()
{
    if (!alive)
        std::abort();
    return *alive;
}

Form1& BoardApp::form1()
{
    if (!form1_) {
        form1_ = std::make_unique<Form1>();
        // The operator cannot use the control panel while the display
        // window's digit dialog is open.
        QObject::connect(form1_.get(), &Form1::digitDialogOpen, form1_.get(),
                         [this](bool open) { panel().panelWindow().setEnabled(!open); });
    }
    return *form1_;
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

frmOption& BoardApp::option()
{
    if (!option_) {
        option_ = std::make_unique<frmOption>(*settingsHost_);
        // The options dialog reaches the control panel's ticket preview, when
        // the application has a control panel.
        option_->setTicketPreview(
            [this]() -> TicketPreviewBox* { return makePanel_ ? &panel().ticketPreview() : nullptr; });
    }
    return *option_;
}
