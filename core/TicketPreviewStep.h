#pragma once
// The ticket preview's steps in the board's procedures: the route set keeps
// the ticket date, and every DispData redraws the preview of its stop.
#include <cstdint>

namespace board {

// The route set's date step: strRouteDate becomes the fixed date when the
// date is fixed, else today's system date.
void keepRouteDate();

// DispData's preview step for stop s: works out the date, clears the
// preview and, when the preview is switched on, has the plug-in draw the
// ticket of stop s. The stop name comes back from the plug-in into the
// fare table.
void previewTicket(int16_t s);

}  // namespace board
