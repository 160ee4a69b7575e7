#pragma once
// The board as the options dialog and the settings file reach it: the
// windows, the options and the procedures of the folders above settings/
// (the control panel, the ticket-number writer, the application object
// that owns the windows and the options). The application object
// implements it and hands it to the options dialog; start-up and shutdown
// hand it to settings::load and settings::save.
#include "settings/Options.h"
#include "widgets/Backlight.h"

#include <cstdint>

class DisplayWindow;
class OptionsDialog;
struct ControlPanelInfo;
struct SettingsRecord;

class SettingsHost {
public:
    virtual ~SettingsHost() = default;

    // The settings record, which lives as long as the board.
    virtual SettingsRecord& record() = 0;
    // The display window, and the options dialog (created at first use).
    virtual DisplayWindow& displayWindow() = 0;
    virtual OptionsDialog& optionsDialog() = 0;
    // The board's options, and a new value handed over to it.
    virtual const Options& options() = 0;
    virtual void setOptions(const Options& options) = 0;
    // Writes the ticket-number labels for a numbering mode.
    virtual void writeTicketNumberLabels(int16_t mode, int16_t zeroSwitch) = 0;

    // The control panel, created at first use. The backlight switch that
    // is selected (backlight::kOff, kOn1, kOn2; -1 when none is).
    virtual int16_t selectedBacklight() = 0;
    // The current backlight state: the selected switch, ON2 when none is.
    int16_t currentBacklight()
    {
        const int16_t selected = selectedBacklight();
        return selected < 0 ? int16_t{backlight::kOn2} : selected;
    }
    // Shows the panel picture and the label colour of a backlight state.
    virtual void showBacklight(int16_t Index) = 0;
    // The panel's state to and from the settings record.
    virtual void storePanelState(ControlPanelInfo& info) = 0;
    virtual void restorePanelState(const ControlPanelInfo& info) = 0;
};
