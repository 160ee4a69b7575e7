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
    Form1& display() override;
    frmOption& options() override;
    void SeirikenNumSet(int16_t mode, int16_t zeroSwitch) override;
    int16_t selectedBacklight() override;
    void Option4_Click(int16_t Index) override;
    void GetCtrlDataInfo(CtrlInfo& info) override;
    void SetCtrlDataInfo(const CtrlInfo& info) override;

private:
    BoardApp& app_;
};
