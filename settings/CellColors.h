#pragma once
// The three colours of a digit cell, as the options and the settings file
// give them to the fare cells and the clock cells.
#include <cstdint>

class FareCell;

struct CellColors {
    int32_t back = 0;  // the cell's background
    int32_t base = 0;  // unlit segments
    int32_t lit = 0;   // lit segments
};

// The cell's background, unlit and lit colours, in that order.
void setCellColors(FareCell& cell, const CellColors& colors);
