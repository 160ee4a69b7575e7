// A line split into the Japanese and English voices' runs, the phrases the
// engine speaks for it, and the voice switching between the two languages.
#include "platform/VoiceRuns.h"
#include "platform/EspeakVoice.h"
#include "platform/JapaneseReading.h"
#include "tests/support/QtPrinting.h"

#include <gtest/gtest.h>
#include <vector>

namespace {

using speech::Language;
using speech::VoiceRun;

constexpr Language ja = Language::Japanese;
constexpr Language en = Language::English;

// The expected runs leave out the blanks between two runs: the space after 。 belongs to neither
// side, and a text of nothing but blanks gives no run at all.
TEST(VoiceRuns, EnglishRunsAreSplitOffInOrder)
{
    struct Case {
        const char* text;
        std::vector<VoiceRun> runs;
    };
    const Case cases[] = {
        {"次は、本町です。 The next stop is Honmachi.",
         {{ja, QStringLiteral("次は、本町です。")}, {en, QStringLiteral("The next stop is Honmachi.")}}},
        {"次は、睦月台です。 Next stop, Mutsukidai. お忘れ物のないように",
         {{ja, QStringLiteral("次は、睦月台です。")},
          {en, QStringLiteral("Next stop, Mutsukidai.")},
          {ja, QStringLiteral("お忘れ物のないように")}}},
        {"The next stop is Honmachi.", {{en, QStringLiteral("The next stop is Honmachi.")}}},
        // Letters and numbers inside Japanese stay Japanese.
        {"次は、JR駅前です。", {{ja, QStringLiteral("次は、JR駅前です。")}}},
        {"NHK JR 3番線", {{ja, QStringLiteral("NHK JR 3番線")}}},
        {"Honmachi駅", {{ja, QStringLiteral("Honmachi駅")}}},
        {"10:30 発", {{ja, QStringLiteral("10:30 発")}}},
        // Full-width Latin letters are Japanese text.
        {"次は、Ｔｈｅ ｎｅｘｔです。", {{ja, QStringLiteral("次は、Ｔｈｅ ｎｅｘｔです。")}}},
        // Ruby notation keeps what it covers and its reading in the Japanese.
        {"次は、｜JR Bus Terminal《じぇいあーるばすたーみなる》です。",
         {{ja, QStringLiteral("次は、｜JR Bus Terminal《じぇいあーるばすたーみなる》です。")}}},
        {"次は、|JR Bus Terminal《じぇいあーる》です。 The next stop is JR Bus Terminal.",
         {{ja, QStringLiteral("次は、|JR Bus Terminal《じぇいあーる》です。")},
          {en, QStringLiteral("The next stop is JR Bus Terminal.")}}},
        {"", {}},
        {"   ", {}},
    };
    for (const Case& c : cases) {
        const QList<VoiceRun> runs = speech::voiceRuns(QString::fromUtf8(c.text));
        // The counts must agree before the loop below, which indexes runs by the expected count;
        // ASSERT leaves the test here instead of reading past the end of a shorter list.
        ASSERT_EQ(runs.size(), qsizetype(c.runs.size())) << c.text;
        for (size_t i = 0; i < c.runs.size(); ++i) {
            EXPECT_EQ(runs[qsizetype(i)].language, c.runs[i].language) << c.text << " run " << i;
            EXPECT_EQ(runs[qsizetype(i)].text, c.runs[i].text) << c.text << " run " << i;
        }
    }
}

// Tries the candidate folders in order and returns the reader of the first one that opens. Null
// means that none did, so the caller checks it before use.
std::unique_ptr<speech::JapaneseReader> installedReader()
{
    for (const QString& folder : speech::mecabDictionaryCandidates()) {
        if (auto reader = speech::JapaneseReader::open(folder))
            return reader;
    }
    return nullptr;
}

TEST(VoiceRuns, SpokenPhrasesReadTheJapaneseAndKeepTheEnglish)
{
    const auto reader = installedReader();
    ASSERT_TRUE(reader);
    const QList<VoiceRun> phrases =
        speech::spokenPhrases(*reader, QStringLiteral("次は、本町です。 The next stop is Honmachi. 終点です"));
    // The Japanese comes back as sounds, cut into phrases: the particle は is ワ, and 終点 has its
    // long vowel written ー. The English sentence passes through as written, in its place between
    // them.
    const QList<VoiceRun> expected = {{ja, QStringLiteral("ツギワ")},
                                      {ja, QStringLiteral("ホンマチデス")},
                                      {en, QStringLiteral("The next stop is Honmachi.")},
                                      {ja, QStringLiteral("シューテンデス")}};
    EXPECT_EQ(phrases, expected);
}

speech::EspeakVoice* installedVoice()
{
    for (const QString& folder : speech::espeakDataCandidates()) {
        if (auto* voice = speech::EspeakVoice::open(folder))
            return voice;
    }
    return nullptr;
}

// Gathers the blocks handed to keep, in the order they come, into one vector whose size the test
// compares. The check is an EXPECT because ASSERT returns without a value and so cannot stand in a
// function that returns one.
std::vector<int16_t> spokenSamples(speech::EspeakVoice& voice, const QString& phrase, Language language)
{
    std::vector<int16_t> out;
    const auto keep = [&](const int16_t* samples, size_t count) {
        out.insert(out.end(), samples, samples + count);
        return true;
    };
    EXPECT_EQ(voice.speak(phrase, speech::VoiceSettings{}, keep, language), speech::EspeakVoice::Result::Done);
    return out;
}

TEST(VoiceRuns, TheVoiceSpeaksEachLanguageAndSwitchesBack)
{
    speech::EspeakVoice* voice = installedVoice();
    ASSERT_TRUE(voice);
    bool hasEnglish = false;
    // Both voices have to be in the same folder to count. Checked before anything is spoken, so
    // that a missing English voice is reported by name and not as an odd sample count further
    // down.
    for (const QString& folder : speech::espeakDataCandidates())
        hasEnglish = hasEnglish || (speech::hasJapaneseVoice(folder) && speech::hasEnglishVoice(folder));
    ASSERT_TRUE(hasEnglish) << "espeak-ng-data without its English voice";

    const QString english = QStringLiteral("The next stop is Honmachi.");
    const QString japanese = QStringLiteral("ツギワ ホンマチデス");
    // The order matters: the Japanese phrase is spoken first and again after the English voice, so
    // the last call shows whether the voice really switched back. The English sentence goes
    // through both languages to show that the language argument makes the difference.
    const std::vector<int16_t> japaneseBefore = spokenSamples(*voice, japanese, ja);
    const std::vector<int16_t> englishByJapanese = spokenSamples(*voice, english, ja);
    const std::vector<int16_t> englishByEnglish = spokenSamples(*voice, english, en);
    const std::vector<int16_t> japaneseAfter = spokenSamples(*voice, japanese, ja);

    // The Japanese voice spells English out letter by letter (about a minute
    // for this sentence); the English voice says it in under three seconds.
    // The voice's output varies by some samples from call to call.
    EXPECT_GT(englishByEnglish.size(), size_t(voice->sampleRate()) / 2);
    // At 22050 samples a second, for example, the two bounds are 11025 and 66150 samples.
    EXPECT_LT(englishByEnglish.size(), size_t(voice->sampleRate()) * 3);
    EXPECT_GT(englishByJapanese.size(), englishByEnglish.size() * 4);
    // A tenth either way is allowed: 50000 samples before accept 45000 to 55000 after.
    EXPECT_NEAR(double(japaneseAfter.size()), double(japaneseBefore.size()), 0.1 * double(japaneseBefore.size()));
}

}  // namespace
