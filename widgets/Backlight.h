#pragma once
// The three backlight states, the design index of every control array that
// has one element per state: the panel's switches, the display window's
// picture slots, the options' label colours and panel pictures.
namespace backlight {
constexpr int kOff = 0;
constexpr int kOn1 = 1;
constexpr int kOn2 = 2;
constexpr int kStates = 3;
}  // namespace backlight
