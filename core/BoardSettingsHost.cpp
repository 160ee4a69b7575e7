/*
 * Passes each settings request on to the application object, its control panel or the
 * ticket-number writer. The host keeps no settings itself, only a reference to the application
 * object, which must therefore outlive it.
 */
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

// The leading :: selects the free function; without it the name would find this member, which
// would call itself without end.
void BoardSettingsHost::writeTicketNumberLabels(int mode, bool zero) { ::writeTicketNumberLabels(mode, zero); }

std::optional<Backlight> BoardSettingsHost::selectedBacklight() { return app_.panel().selectedBacklight(); }

void BoardSettingsHost::showBacklight(Backlight state) { app_.panel().showBacklight(state); }

ControlPanelInfo BoardSettingsHost::storePanelState() { return app_.panel().storePanelState(); }

void BoardSettingsHost::restorePanelState(const ControlPanelInfo& info) { app_.panel().restorePanelState(info); }
