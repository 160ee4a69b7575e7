// Applying the options to the display window: the apply step of OK and the
// last step of loading the settings.
#include "settings/CellColors.h"
#include "settings/ControlValues.h"
#include "settings/OptionsDialog.h"
#include "settings/SettingsHost.h"
#include "widgets/Backlight.h"
#include "widgets/DisplayWindow.h"
#include "widgets/FareCell.h"
#include "widgets/StopNameStrip.h"
#include "widgets/TicketNumberLabels.h"

#include <QCheckBox>
#include <QComboBox>

void OptionsDialog::applyOptions()
{
    DisplayWindow& display = host_.displayWindow();
    setTicketNumbersVisible(display, checkValue(ticketNumbersSwitch) != 0);
    host_.writeTicketNumberLabels(listPosition(numberingModeList), checkValue(leadingZeroSwitch));

    // Black unless a backlight switch is selected.
    const int16_t backlightState = host_.selectedBacklight();
    const bool anySelected = backlightState >= 0 && backlightState < backlight::kStates;
    setTicketNumberColor(display, anySelected ? ticketNumberColorButtons[backlightState]->backColor() : 0);

    const CellColors colors{digitColorButtons[kCellBackColor]->backColor(), digitColorButtons[kUnlitColor]->backColor(),
                            digitColorButtons[kLitColor]->backColor()};
    for (FareCell* cell : display.fareCells)
        setCellColors(*cell, colors);
    for (FareCell* clock : display.clockCells)
        setCellColors(*clock, colors);

    StopNameStrip& strip = *display.stopNameStrip;
    strip.setBackColor(stripColorButtons[kStripBackColor]->backColor());
    strip.setForeColor(stripColorButtons[kStripCharColor]->backColor());
    strip.setFontMode(static_cast<StopNameStrip::FontMode>(listPosition(stripFontList)));
    strip.setFontBold(checkValue(stripBoldSwitch) == 1);

    host_.showBacklight(host_.currentBacklight());
}
