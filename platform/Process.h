#pragma once
// Ending the process at once: after the last shutdown step the program
// leaves directly, even from inside a nested event loop, so that no further
// event of any window runs and no window is asked to close.
#include <functional>

namespace platform {

// Ends the process with exit code 0 without running destructors, exit
// handlers or pending events. With a replacement installed, calls it and
// returns instead.
void endProcess();

// Replaces the ending (tests record it); nullptr restores the real one.
void setProcessEnder(std::function<void()> ender);

}  // namespace platform
