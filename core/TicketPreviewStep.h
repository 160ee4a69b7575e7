#pragma once
// The ticket preview's steps in the board's procedures: the route set keeps
// the ticket date, and every drawing of a stop redraws the preview of it.
#include <QString>
#include <cstdint>
#include <optional>

namespace board {

// The route set's date step: the preview's route date becomes the fixed
// date when the date is fixed, else today's system date.
void keepRouteDate();

// The preview step of drawing stop s: works out the date, clears the
// preview and, when the preview is switched on, has the plug-in draw the
// ticket of stop s. Returns the stop name the plug-in hands back when it
// was called; the caller stores it in the fare table.
std::optional<QString> previewTicket(int s);

}  // namespace board
