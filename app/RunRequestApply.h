#pragma once
// Puts a parsed command line into effect on the started board.
#include "app/CommandLine.h"

// The folders given are read for this run in place of the options' own
// (never saved); a route given is typed on the keypad and set once the
// event loop runs, right after start-up, as an operator would, and a
// timetable run asked for starts after its route set; the board
// fills the screen asked for (the primary one for a number past the last).
void applyRunRequest(const RunRequest& request);
