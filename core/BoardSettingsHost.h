#pragma once
// The board as the options dialog and the settings file reach it, over the
// application object's windows, the ticket-number writer and the control
// panel's verbs.
#include "settings/SettingsHost.h"

class BoardApp;

class BoardSettingsHost : public SettingsHost {
public:
    explicit BoardSettingsHost(BoardApp& app) : app_(app) {}

    SettingsRecord& record() override;
    DisplayWindow& displayWindow() override;
    OptionsDialog& optionsDialog() override;
    const Options& options() override;
    void setOptions(const Options& options) override;
    void writeTicketNumberLabels(int16_t mode, int16_t zeroSwitch) override;
    int16_t selectedBacklight() override;
    void showBacklight(int16_t state) override;
    void storePanelState(ControlPanelInfo& info) override;
    void restorePanelState(const ControlPanelInfo& info) override;

private:
    BoardApp& app_;
};
