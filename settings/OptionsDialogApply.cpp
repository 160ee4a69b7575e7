#include "settings/ApplyOptions.h"

#include "settings/CellColors.h"
#include "settings/SettingsHost.h"
#include "widgets/Backlight.h"
#include "widgets/DisplayWindow.h"
#include "widgets/FareCell.h"
#include "widgets/StopNameStrip.h"
#include "widgets/TicketNumberLabels.h"

void applyOptions(SettingsHost& host, const Options& options)
{
    DisplayWindow& display = host.displayWindow();
    // A grayed check box counts as checked here.
    setTicketNumbersVisible(display, options.ticketNumbersShown != Qt::Unchecked);
    // A grayed check box pads too.
    host.writeTicketNumberLabels(options.numberingMode.value_or(-1), options.leadingZero != Qt::Unchecked);

    // Black unless a backlight switch is selected.
    const std::optional<Backlight> selected = host.selectedBacklight();
    setTicketNumberColor(display, selected ? options.ticketNumberColors[backlight::slot(*selected)] : 0);

    const CellColors colors{options.cellBackColor, options.unlitColor, options.litColor};
    for (FareCell* cell : display.fareCells)
        setCellColors(*cell, colors);
    for (FareCell* clock : display.clockCells)
        setCellColors(*clock, colors);

    StopNameStrip& strip = *display.stopNameStrip;
    strip.setBackColor(options.stripBackColor);
    strip.setForeColor(options.stripCharColor);
    strip.setFontMode(static_cast<StopNameStrip::FontMode>(options.stripFont.value_or(-1)));
    // A grayed check box is not bold.
    strip.setFontBold(options.stripBold == Qt::Checked);

    host.showBacklight(host.currentBacklight());
}
