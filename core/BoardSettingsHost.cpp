#include "core/BoardSettingsHost.h"

#include "core/BoardApp.h"
#include "core/BoardDefaults.h"
#include "core/PanelVerbs.h"
#include "settings/SettingsRecord.h"

SettingsRecord& BoardSettingsHost::record() { return app_.settingsRecord(); }

DisplayWindow& BoardSettingsHost::displayWindow() { return app_.displayWindow(); }

OptionsDialog& BoardSettingsHost::optionsDialog() { return app_.optionsDialog(); }

const Options& BoardSettingsHost::options() { return app_.options(); }

void BoardSettingsHost::setOptions(const Options& options) { app_.setOptions(options); }

void BoardSettingsHost::writeTicketNumberLabels(int16_t mode, int16_t zeroSwitch)
{
    ::writeTicketNumberLabels(mode, zeroSwitch != 0);
}

int16_t BoardSettingsHost::selectedBacklight()
{
    const std::optional<Backlight> selected = app_.panel().selectedBacklight();
    return selected ? int16_t(backlight::slot(*selected)) : int16_t{-1};
}

void BoardSettingsHost::showBacklight(int16_t state) { app_.panel().showBacklight(backlight::fromSlot(state).value()); }

void BoardSettingsHost::storePanelState(ControlPanelInfo& info) { info = app_.panel().storePanelState(); }

void BoardSettingsHost::restorePanelState(const ControlPanelInfo& info) { app_.panel().restorePanelState(info); }
