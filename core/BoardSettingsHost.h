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
    void writeTicketNumberLabels(int mode, bool zero) override;
    std::optional<Backlight> selectedBacklight() override;
    void showBacklight(Backlight state) override;
    ControlPanelInfo storePanelState() override;
    void restorePanelState(const ControlPanelInfo& info) override;

private:
    BoardApp& app_;
};
