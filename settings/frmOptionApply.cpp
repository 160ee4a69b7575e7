// Applying the options to the display window: the apply step of OK and the
// last step of loading the settings.
#include "settings/CellColors.h"
#include "settings/ControlValues.h"
#include "settings/SettingsHost.h"
#include "settings/frmOption.h"
#include "widgets/Backlight.h"
#include "widgets/ChimeiCtl_A.h"
#include "widgets/Form1.h"
#include "widgets/Q_Degit.h"
#include "widgets/SeiriNumLabels.h"

#include <QCheckBox>
#include <QComboBox>

// Takes the option values from the dialog's controls, not from the settings record, so a load
// calls it only after SetOptionInfo has filled them.
void frmOption::SetProp()
{
    Form1& display = host_.display();
    setSeiriNumVisible(display, checkValue(Check1) != 0);
    host_.SeirikenNumSet(listPosition(Combo2), checkValue(Check2));

    // Black unless a backlight switch is selected.
    const int16_t backlightState = host_.selectedBacklight();
    // The range check guards the Command5 index: a state of -1 or kStates gives colour 0 instead
    // of a read outside the buttons.
    const bool anySelected = backlightState >= 0 && backlightState < backlight::kStates;
    setSeiriNumColor(display, anySelected ? Command5[backlightState]->BackColor() : 0);

    // CellColors is filled by position: background, unlit digits, lit digits.
    const CellColors colors{Command8[kCellBackColor]->BackColor(), Command8[kUnlitColor]->BackColor(),
                            Command8[kLitColor]->BackColor()};
    for (Q_Degit* cell : display.fareCells())
        setCellColors(*cell, colors);
    for (Q_Degit* clock : display.TimeDegit)
        setCellColors(*clock, colors);

    ChimeiCtl_A& strip = *display.ChimeiCtl;
    strip.setBackColor(Command9[kStripBackColor]->BackColor());
    strip.setForeColor(Command9[kStripCharColor]->BackColor());
    strip.setFontMode(listPosition(Combo3));
    // Only the check value 1 gives bold; any other value gives the normal weight.
    strip.setFontBold(checkValue(Check4) == 1);

    host_.Option4_Click(host_.currentBacklight());
}
