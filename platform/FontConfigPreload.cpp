/*
 * Runs FcInit() on a thread kept in a function-local static, whose destructor joins it because
 * destroying a std::thread that is still joinable terminates the process.
 */
#include "platform/FontConfigPreload.h"

#include <fontconfig/fontconfig.h>

#include <thread>

namespace {

// Joined at the latest when the program ends.
struct Preload {
    std::thread thread;
    ~Preload() { join(); }
    void join()
    {
        if (thread.joinable())
            thread.join();
    }
};

Preload& preload()
{
    static Preload p;
    return p;
}

}  // namespace

void startFontConfigPreload()
{
    if (!preload().thread.joinable())
        preload().thread = std::thread([] { FcInit(); });
}

void awaitFontConfigPreload() { preload().join(); }
