#pragma once
// The settings record: a transfer area between the windows and the
// settings file, one section per concern.
#include "companion/ApiLib.h"

#include <cstdint>

// Position of the display window, in twips.
struct FormPos {
    int32_t lLeft = 0;
    int32_t lTop = 0;
};

struct SettingsRecord {
    FormPos formPos;
    // The colour chooser's custom colours, shared by every colour button
    // and used directly while the program runs.
    CustomColors CustColors{};
};
