/*
 * Hands a cell its background, unlit and lit colours in turn.
 */
#include "settings/CellColors.h"

#include "widgets/FareCell.h"

void setCellColors(FareCell& cell, const CellColors& colors)
{
    cell.setBackColor(colors.back);
    cell.setBaseColor(colors.base);
    cell.setLitColor(colors.lit);
}
