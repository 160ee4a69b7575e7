// The real engine on the installed dictionary and voice, speaking into a
// sink that keeps the samples: what it makes, that the caller never waits,
// cutting off, and when it cannot be made at all.
#include "SpeechSinks.h"

#include <QDir>
#include <QTemporaryDir>
#include <cmath>
#include <gtest/gtest.h>

namespace {

using namespace std::chrono_literals;

const QString kShortLine = QStringLiteral("次は、市民センターです。");

TEST(SpeechEngine, ShortLineBecomesSpeechOfPlausibleLength)
{
    auto sink = std::make_shared<KeepingSink>();
    const auto engine = engineInto(sink);
    ASSERT_TRUE(engine);
    EXPECT_EQ(engine->engineStatus(), speech::EngineStatus::Idle);
    engine->speakText(kShortLine);
    EXPECT_EQ(awaitSilence(*engine), speech::EngineStatus::Idle);

    EXPECT_EQ(sink->rate, 22050);
    // Eleven morae and a pause: between one and four seconds.
    EXPECT_GT(sink->seconds(), 1.0);
    EXPECT_LT(sink->seconds(), 4.0);
    double energy = 0;
    for (const int16_t s : sink->samples)
        energy += double(s) * s;
    const double rms = std::sqrt(energy / double(std::max<size_t>(sink->samples.size(), 1)));
    EXPECT_GT(rms, 500.0);
}

TEST(SpeechEngine, CallerNeverWaitsForALongText)
{
    auto sink = std::make_shared<KeepingSink>();
    const auto engine = engineInto(sink);
    ASSERT_TRUE(engine);
    sink->setGate(true);
    // Held at the gate, the engine would stall a caller that waited for it.
    engine->speakText(QStringLiteral("次は、中央病院前です。").repeated(910));  // 10,010 characters
    ASSERT_TRUE(sink->awaitWriter());
    EXPECT_EQ(engine->engineStatus(), speech::EngineStatus::Speaking);
    engine->cancelSpeech();
    EXPECT_EQ(awaitSilence(*engine), speech::EngineStatus::Idle);
    EXPECT_FALSE(sink->heldTooLong);
    EXPECT_TRUE(sink->samples.empty());
}

TEST(SpeechEngine, NewTextCutsOffTheOld)
{
    auto sink = std::make_shared<KeepingSink>();
    const auto engine = engineInto(sink);
    ASSERT_TRUE(engine);
    sink->setGate(true);
    engine->speakText(QStringLiteral("次は、中央病院前です。").repeated(100));
    ASSERT_TRUE(sink->awaitWriter());
    engine->speakText(kShortLine);
    sink->setGate(false);
    EXPECT_EQ(awaitSilence(*engine), speech::EngineStatus::Idle);
    EXPECT_FALSE(sink->heldTooLong);
    // Only the short line is kept: a hundred sentences take minutes.
    EXPECT_GT(sink->seconds(), 1.0);
    EXPECT_LT(sink->seconds(), 4.0);
}

TEST(SpeechEngine, CancelWhenSilentAndReleaseWhileSpeaking)
{
    auto sink = std::make_shared<KeepingSink>();
    auto engine = engineInto(sink);
    ASSERT_TRUE(engine);
    engine->cancelSpeech();
    EXPECT_EQ(engine->engineStatus(), speech::EngineStatus::Idle);
    sink->setGate(true);
    engine->speakText(kShortLine.repeated(50));
    ASSERT_TRUE(sink->awaitWriter());
    engine.reset();  // joins the worker held at the gate
    EXPECT_FALSE(sink->heldTooLong);
}

TEST(SpeechEngine, NotMadeWithoutDictionaryOrVoiceData)
{
    QTemporaryDir empty;
    const speech::SpeechResources installed = speech::installedSpeechResources();
    speech::SpeechResources noDictionary = installed;
    noDictionary.dictionaryFolders = {empty.path(), QStringLiteral("/nonexistent")};
    speech::SpeechResources noVoice = installed;
    noVoice.voiceFolders = {empty.path()};
    int sinksAsked = 0;
    for (speech::SpeechResources resources : {noDictionary, noVoice}) {
        resources.sink = [&sinksAsked] {
            ++sinksAsked;
            return std::make_shared<KeepingSink>();
        };
        EXPECT_FALSE(speech::createJapaneseSpeechEngine(resources));
    }
    EXPECT_EQ(sinksAsked, 0);
}

TEST(SpeechEngineFactory, MakesTheEngine)
{
    // On SDL's dummy driver: no sound device is no reason to refuse.
    EXPECT_TRUE(speech::createSpeechEngine());
}

}  // namespace
