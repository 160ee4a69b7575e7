#pragma once
// What the board's procedures ask of the control panel. The panel sits
// above them: it implements these verbs and the application object holds it
// under this interface (board::panel()), so that the route set, the display
// clear and the start-up and shutdown read and set no panel control
// themselves.
#include "widgets/Backlight.h"

#include <optional>

class QWidget;
class TicketPreviewBox;
struct ControlPanelInfo;

class PanelVerbs {
public:
    virtual ~PanelVerbs() = default;

    // The panel as a window: start-up shows, raises and places it, and a
    // close that reaches the display window is passed on to it.
    virtual QWidget& panelWindow() = 0;
    // The panel's load, run once by start-up before it is first shown.
    virtual void load() = 0;
    // Stepping and the display clear become usable (an accepted route set).
    virtual void enableStepping() = 0;
    // The route entry, the stepping buttons and the scroll settings, which
    // the display clear disables and its restore enables again.
    virtual void setRouteControlsEnabled(bool enabled) = 0;
    // The announcement tape's group.
    virtual void setTapeEnabled(bool enabled) = 0;
    // The late-night switch ("深夜料金"): fares show doubled while it is on.
    virtual bool lateNightFares() const = 0;
    // Shutdown: the keypad keys' rounded outlines are released.
    virtual void releaseKeyRegions() = 0;
    // The ticket preview: its picture box, company list and the date kept
    // at the last route set.
    virtual TicketPreviewBox& ticketPreview() = 0;
    // The backlight switch that is selected, none when no switch is; and
    // the backlight's panel picture and label colour for a state, which the
    // options refresh when they change.
    virtual std::optional<Backlight> selectedBacklight() const = 0;
    virtual void showBacklight(Backlight state) = 0;
    // The panel's place and state for the settings record, and their
    // restore from it.
    virtual ControlPanelInfo storePanelState() const = 0;
    virtual void restorePanelState(const ControlPanelInfo& info) = 0;
};
