/*
 * Forwards each call to the application object's data and windows or to the ticket-number writer
 * and keeps no copy of anything, so asking for a window here can be what creates it.
 */
#include "core/BoardSettingsHost.h"

#include "core/BoardApp.h"
#include "core/PanelVerbs.h"
#include "core/mdl742_000.h"

SettingsRecord& BoardSettingsHost::record() { return app_.settings(); }

Form1& BoardSettingsHost::display() { return app_.form1(); }

frmOption& BoardSettingsHost::options() { return app_.option(); }

// The leading :: selects the free function; without it this method would call itself.
void BoardSettingsHost::SeirikenNumSet(int16_t mode, int16_t zeroSwitch) { ::SeirikenNumSet(mode, zeroSwitch); }

int16_t BoardSettingsHost::selectedBacklight() { return app_.panel().selectedBacklight(); }

void BoardSettingsHost::Option4_Click(int16_t Index) { app_.panel().Option4_Click(Index); }

void BoardSettingsHost::GetCtrlDataInfo(CtrlInfo& info) { app_.panel().GetCtrlDataInfo(info); }

void BoardSettingsHost::SetCtrlDataInfo(const CtrlInfo& info) { app_.panel().SetCtrlDataInfo(info); }
