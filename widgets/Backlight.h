#pragma once
// The three backlight states, the index of every array that holds one
// element per state: the panel's switches, the display window's panel
// pictures, the options' label colours and panel picture choices.
namespace backlight {
constexpr int kOff = 0;
constexpr int kOn1 = 1;
constexpr int kOn2 = 2;
constexpr int kStates = 3;
}  // namespace backlight
