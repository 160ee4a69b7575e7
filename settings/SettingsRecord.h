#pragma once
// The settings record: a transfer area between the windows and the
// settings file, one section per concern.
#include "companion/ApiLib.h"
#include "widgets/FormPos.h"

struct SettingsRecord {
    FormPos formPos;  // the display window's position
    // The colour chooser's custom colours, shared by every colour button
    // and used directly while the program runs.
    CustomColors CustColors{};
};
