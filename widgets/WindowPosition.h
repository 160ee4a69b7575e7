#pragma once
// A window position as the settings file keeps it: left and top edge in
// twips.
#include <cstdint>

struct WindowPosition {
    int32_t left = 0;
    int32_t top = 0;

    bool operator==(const WindowPosition&) const = default;
};
