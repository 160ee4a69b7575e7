#pragma once
// The board's fare cells: Degit(1) to Degit(72) of the display window, in
// 6 rows of 12, each under its ticket number lblSeiriNum(1..72). Index 0 of
// both arrays is a hidden design spare and no fare cell.

constexpr int kFareCells = 72;

// The fare cells' indices 1..72 in ascending order (Form1::fareCells() walks
// the cells themselves), for a range-based for. Written out rather than
// std::views::iota, which clang 14 (the fuzzing build's compiler) cannot
// compile against libstdc++ 12.
struct FareCellIndices {
    struct Iterator {
        int index;
        constexpr int operator*() const { return index; }
        constexpr Iterator& operator++() { return ++index, *this; }
        constexpr bool operator==(const Iterator&) const = default;
    };
    constexpr Iterator begin() const { return {1}; }
    constexpr Iterator end() const { return {kFareCells + 1}; }
};
constexpr FareCellIndices fareCellIndices() { return {}; }

constexpr bool isFareCell(int index) { return index >= 1 && index <= kFareCells; }
