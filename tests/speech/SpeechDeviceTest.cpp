// The engine on the audio device (SDL's dummy driver, which mixes in real
// time): its samples reach the mixer and a cancel silences it within one
// device buffer.
#include "SpeechSinks.h"

#include <SDL2/SDL_mixer.h>
#include <atomic>
#include <gtest/gtest.h>

namespace {

using namespace std::chrono_literals;

// Counts the device buffers that the mixer fills with anything but silence,
// before and after the test marks a moment.
struct MixWatch {
    std::atomic<int> loudBefore{0};
    std::atomic<int> loudAfter{0};
    std::atomic<bool> marked{false};

    MixWatch() { Mix_SetPostMix(&MixWatch::heard, this); }
    ~MixWatch() { Mix_SetPostMix(nullptr, nullptr); }

    static void SDLCALL heard(void* self, Uint8* stream, int length)
    {
        auto* watch = static_cast<MixWatch*>(self);
        const auto* samples = reinterpret_cast<const Sint16*>(stream);
        for (int i = 0; i < length / 2; ++i) {
            if (samples[i] != 0) {
                (watch->marked ? watch->loudAfter : watch->loudBefore)++;
                return;
            }
        }
    }

    bool awaitLoud(std::chrono::milliseconds limit = 10s) const
    {
        const auto giveUp = std::chrono::steady_clock::now() + limit;
        while (loudBefore == 0 && std::chrono::steady_clock::now() < giveUp)
            std::this_thread::sleep_for(1ms);
        return loudBefore > 0;
    }
};

TEST(SpeechOnDevice, CancelSilencesWithinOneBuffer)
{
    const auto engine = speech::CreateSpeechEngine(speech::kSpeechEngineClassId);
    ASSERT_TRUE(engine);
    MixWatch watch;
    engine->SpeakText(QStringLiteral("次は、中央病院前です。中央病院へおいでの方は、こちらが便利です。").repeated(20));
    ASSERT_TRUE(watch.awaitLoud()) << "no speech reached the mixer";
    engine->CancelSpeech();
    watch.marked = true;
    // Twenty buffers of 512 frames later.
    std::this_thread::sleep_for(20 * 512 * 1000ms / 44100);
    EXPECT_LE(watch.loudAfter.load(), 1);
    EXPECT_EQ(awaitSilence(*engine), speech::kEngineIdle);
}

}  // namespace
