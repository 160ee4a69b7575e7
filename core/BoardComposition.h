#pragma once
// What the board shows for a stop: the fare cells, the information digits,
// the ticket preview and finally the stop name on the strip.
#include <QVariant>
#include <cstdint>
#include <functional>

namespace board {

// Puts stop number s (1..the position's record count) on the board. The stop name is set last:
// a long name scrolls, and then this returns only when a later name stops
// the scroll.
void showStop(int s);

// Called by showStop with the stop's number once its fares, digits and
// ticket are drawn, right before its name goes to the strip (where a long
// name's scroll holds showStop until a later name): a watcher sees each new
// stop at once. One watcher; an empty one removes it.
using StopShownWatcher = std::function<void(int stop)>;
void setStopShownWatcher(StopShownWatcher watcher);

// The display clear of "表示消去": the stop-name strip, the fare cells and
// the clock go blank, and the route entry, the stepping and the tape are
// disabled.
void clearDisplay();
// Its restore: the controls are enabled again, the clock runs when it is
// shown, and the current stop is drawn again.
void restoreDisplay();

// The fare the late-night switch leaves as it is.
constexpr int16_t kFareNeverDoubled = -1;

// The value a fare cell shows for a fare v: doubled at night unless it is
// kFareNeverDoubled; a double that does not fit in 16 bits keeps its true
// value.
QVariant fareCellValue(int16_t v, bool lateNight);

}  // namespace board
