#pragma once
// The board's fare cells: 72 in 6 rows of 12, each under its ticket-number
// label.

constexpr int kFareCells = 72;
