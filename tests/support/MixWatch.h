#pragma once
// Watches what the mixer hands to the audio device, from SDL's audio thread:
// counts the device buffers with any sound in them since arm(), and keeps
// the time of the first.
#include "platform/SdlLibrary.h"

#include <atomic>
#include <chrono>
#include <thread>

class MixWatch {
public:
    using Clock = std::chrono::steady_clock;

    MixWatch() { sdl::lib().Mix_SetPostMix(&MixWatch::heard, this); }
    ~MixWatch() { sdl::lib().Mix_SetPostMix(nullptr, nullptr); }
    MixWatch(const MixWatch&) = delete;
    MixWatch& operator=(const MixWatch&) = delete;

    // Counts from now on.
    void arm()
    {
        loud = 0;
        firstLoud = 0;
    }

    int loudBuffers() const { return loud; }
    Clock::time_point firstLoudAt() const { return Clock::time_point(Clock::duration(firstLoud.load())); }

    // Waits, sleeping, for a buffer with sound; false when none came in time.
    bool awaitLoud(std::chrono::milliseconds limit = std::chrono::seconds(10)) const
    {
        const auto giveUp = Clock::now() + limit;
        while (loud == 0 && Clock::now() < giveUp)
            std::this_thread::sleep_for(std::chrono::microseconds(200));
        return loud > 0;
    }

private:
    static void SDLCALL heard(void* self, Uint8* stream, int length)
    {
        auto* watch = static_cast<MixWatch*>(self);
        const auto* samples = reinterpret_cast<const Sint16*>(stream);
        for (int i = 0; i < length / 2; ++i) {
            if (samples[i] != 0) {
                Clock::rep none = 0;
                watch->firstLoud.compare_exchange_strong(none, Clock::now().time_since_epoch().count());
                ++watch->loud;
                return;
            }
        }
    }

    std::atomic<int> loud{0};
    std::atomic<Clock::rep> firstLoud{0};
};
