#pragma once
// The board's fare cells: Degit(1) to Degit(72) of the display window, in
// 6 rows of 12, each under its ticket number lblSeiriNum(1..72). Index 0 of
// both arrays is a hidden design spare and no fare cell.
#include <ranges>

constexpr int kFareCells = 72;

// The fare cells' indices 1..72 in ascending order (Form1::fareCells() walks
// the cells themselves).
constexpr auto fareCellIndices() { return std::views::iota(1, kFareCells + 1); }

constexpr bool isFareCell(int index) { return index >= 1 && index <= kFareCells; }
