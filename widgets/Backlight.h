#pragma once
// The three backlight states. Every array that holds one element per state
// (the panel's switches, the display window's panel pictures, the options'
// label colours and panel picture choices) is indexed by the state's slot,
// kOff, kOn1 and kOn2.
#include <optional>

enum class Backlight { Off, On1, On2 };

namespace backlight {
// The array index of a state.
constexpr int slot(Backlight state) { return static_cast<int>(state); }

constexpr int kOff = slot(Backlight::Off);
constexpr int kOn1 = slot(Backlight::On1);
constexpr int kOn2 = slot(Backlight::On2);
constexpr int kStates = 3;

// Every state, in slot order.
inline constexpr Backlight kAll[kStates] = {Backlight::Off, Backlight::On1, Backlight::On2};

// The state of an array index; none for an index outside 0..2.
constexpr std::optional<Backlight> fromSlot(int index)
{
    if (index < 0 || index >= kStates)
        return std::nullopt;
    return kAll[index];
}
}  // namespace backlight
