#pragma once
// A window position as the settings file keeps it: left and top edge in
// twips.
#include <cstdint>

struct FormPos {
    int32_t lLeft = 0;
    int32_t lTop = 0;

    bool operator==(const FormPos&) const = default;
};
