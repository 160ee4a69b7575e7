// The engine on the audio device (SDL's dummy driver, which mixes in real
// time): its samples reach the mixer and a cancel silences it within one
// device buffer.
#include "SpeechSinks.h"

#include "tests/support/MixWatch.h"

#include <gtest/gtest.h>

namespace {

using namespace std::chrono_literals;

TEST(SpeechOnDevice, CancelSilencesWithinOneBuffer)
{
    const auto engine = speech::createSpeechEngine();
    ASSERT_TRUE(engine);
    MixWatch watch;
    watch.arm();
    engine->speakText(QStringLiteral("次は、中央病院前です。中央病院へおいでの方は、こちらが便利です。").repeated(20));
    ASSERT_TRUE(watch.awaitLoud()) << "no speech reached the mixer";
    engine->cancelSpeech();
    watch.arm();
    // Twenty buffers of 512 frames later, at most the one mixed meanwhile had sound.
    std::this_thread::sleep_for(20 * 512 * 1000ms / 44100);
    EXPECT_LE(watch.loudBuffers(), 1);
    EXPECT_EQ(awaitSilence(*engine), speech::EngineStatus::Idle);
}

}  // namespace
