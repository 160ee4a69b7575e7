#pragma once
// Applying the options to the display window: the apply step of OK and the
// last step of loading the settings.
#include "settings/Options.h"

class SettingsHost;

// The ticket-number labels (shown or hidden, written in the numbering
// mode, coloured for the selected backlight switch), the digit and strip
// colours, the strip's font and the backlight's picture and label colour.
void applyOptions(SettingsHost& host, const Options& options);
