/*
 * Ends the process through one replaceable function; an empty one selects the real exit.
 */
#include "platform/Process.h"

#include <cstdlib>
#include <utility>

namespace platform {

namespace {
std::function<void()>& replacement()
{
    // Built on first use, whichever function comes first.
    static std::function<void()> ender;
    return ender;
}
}  // namespace

void endProcess()
{
    if (replacement()) {
        replacement()();
        return;
    }
    std::_Exit(0);
}

void setProcessEnder(std::function<void()> ender) { replacement() = std::move(ender); }

}  // namespace platform
