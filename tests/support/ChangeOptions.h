#pragma once
// Hands the board a changed copy of its options, as OK does with what the
// options dialog holds, without the apply step that OK runs after it.
#include "core/BoardApp.h"
#include "settings/Options.h"

template <class Change>
void changeOptions(Change change)
{
    Options options = board::options();
    change(options);
    board::setOptions(options);
}
