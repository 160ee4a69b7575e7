#pragma once
// The board as the options dialog and the settings file reach it: the
// windows, the options and the procedures of the folders above settings/
// (the control panel, the ticket-number writer, the application object
// that owns the windows and the options). The application object
// implements it and hands it to the options dialog; start-up and shutdown
// hand it to settings::load and settings::save.
#include "settings/Options.h"
#include "widgets/Backlight.h"

#include <optional>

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
    // Writes the ticket-number labels for a numbering mode (-1 when the
    // list has none selected), with a leading zero on one-digit numbers
    // when zero is set.
    virtual void writeTicketNumberLabels(int mode, bool zero) = 0;

    // The control panel, created at first use. The backlight switch that
    // is selected, none when no switch is.
    virtual std::optional<Backlight> selectedBacklight() = 0;
    // The current backlight state: the selected switch, ON2 when none is.
    Backlight currentBacklight() { return selectedBacklight().value_or(Backlight::On2); }
    // Shows the panel picture and the label colour of a backlight state.
    virtual void showBacklight(Backlight state) = 0;
    // The panel's state to and from the settings record.
    virtual ControlPanelInfo storePanelState() = 0;
    virtual void restorePanelState(const ControlPanelInfo& info) = 0;
};
