#include "core/BoardApp.h"

#include "core/DataIo.h"
#include "panel/frmCtl.h"
#include "settings/SettingsRecord.h"
#include "settings/frmOption.h"
#include "widgets/Form1.h"

#include <cstdlib>

namespace {
BoardApp* alive = nullptr;
}

BoardApp::BoardApp() : dataIo_(std::make_unique<DataIo>()), settings_(std::make_unique<SettingsRecord>())
{
    if (alive)
        std::abort();  // two applications would share the default windows
    alive = this;
}

BoardApp::~BoardApp()
{
    // Windows first, while current() still answers for their destructors.
    form1_.reset();
    ctl_.reset();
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
    if (!form1_)
        form1_ = std::make_unique<Form1>();
    return *form1_;
}

frmCtl& BoardApp::ctl()
{
    if (!ctl_)
        ctl_ = std::make_unique<frmCtl>();
    return *ctl_;
}

frmOption& BoardApp::option()
{
    if (!option_)
        option_ = std::make_unique<frmOption>();
    return *option_;
}
