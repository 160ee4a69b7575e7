/*
 * Passes each stored colour unchanged to the cell's matching setter.
 */
#include "settings/CellColors.h"

#include "widgets/Q_Degit.h"

void setCellColors(Q_Degit& cell, const CellColors& colors)
{
    cell.setBackColor(colors.back);
    cell.setBaseForeColor(colors.base);
    cell.setDegitForeColor(colors.lit);
}
