// The time from playSoundFile of a short click to the mixer producing its
// first non-silent sample, seen by a post-mix hook on SDL's audio thread.
// This is the latency our code adds (reading, decoding, starting the
// channel: call_ms) and the wait for the next mix of one device buffer,
// which SDL's dummy driver makes every 11 ms; a real device adds its own
// output latency after it. The first click of a process, which also loads
// the SDL libraries (loading_ms) and opens the device, is measured on its
// own.
#include "platform/Files.h"
#include "platform/SdlLibrary.h"
#include "sound/SoundPlayer.h"
#include "tests/sound/SoundFiles.h"
#include "tests/support/SingleShots.h"

#include <QTemporaryDir>
#include <algorithm>
#include <atomic>
#include <benchmark/benchmark.h>
#include <chrono>
#include <thread>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

double milliseconds(Clock::duration d) { return std::chrono::duration<double, std::milli>(d).count(); }

std::atomic<bool> listening{false};
std::atomic<Clock::rep> heardAt{0};

void SDLCALL watchForSound(void*, Uint8* stream, int length)
{
    if (!listening.load(std::memory_order_acquire))
        return;
    const auto* samples = reinterpret_cast<const Sint16*>(stream);
    for (int i = 0; i < length / 2; ++i) {
        if (samples[i] != 0) {
            heardAt.store(Clock::now().time_since_epoch().count(), std::memory_order_release);
            listening.store(false, std::memory_order_release);
            return;
        }
    }
}

// Waits (sleeping, not spinning) until the hook has heard the click; false
// after a second without it.
bool awaitSound()
{
    const auto giveUp = Clock::now() + std::chrono::seconds(1);
    while (listening.load(std::memory_order_acquire)) {
        if (Clock::now() > giveUp)
            return false;
        std::this_thread::sleep_for(std::chrono::microseconds(200));
    }
    return true;
}

// The first sound of the process: it loads the SDL libraries and opens
// the audio device before the click starts (until playSoundFile returns).
// Registered first, so that no other benchmark has played a sound before.
void BM_FirstClickLoadsAndOpens(benchmark::State& state)
{
    QTemporaryDir dir;
    const QString click = soundfiles::write(dir.path(), QStringLiteral("click.wav"), soundfiles::wave(20));
    files::setProgramBaseName(QStringLiteral("742"));
    for (auto _ : state) {
        const auto start = Clock::now();
        sdl::api();  // which the click would do first
        const auto loaded = Clock::now();
        sound::playSoundFile(click, sound::Channel::S1);
        state.SetIterationTime(std::chrono::duration<double>(Clock::now() - start).count());
        state.counters["loading_ms"] = milliseconds(loaded - start);
    }
    sound::closeAllSounds();
}
BENCHMARK(BM_FirstClickLoadsAndOpens)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(1);

void BM_ClickToFirstSample(benchmark::State& state)
{
    QTemporaryDir dir;
    const QString click = soundfiles::write(dir.path(), QStringLiteral("click.wav"), soundfiles::wave(20));
    files::setProgramBaseName(QStringLiteral("742"));
    sound::playSoundFile(click, sound::Channel::S1, sound::Wait::UntilEnd);  // opens the device once
    sdl::lib().Mix_SetPostMix(&watchForSound, nullptr);

    for (auto _ : state) {
        // Let the last click end, then start at a varying point of the mixer's
        // period, so the repetitions sample the whole wait for the next mix.
        static int repetition = 0;
        std::this_thread::sleep_for(std::chrono::milliseconds(30 + repetition++ * 7 % 13));
        listening.store(true, std::memory_order_release);
        const auto start = Clock::now();
        sound::playSoundFile(click, sound::Channel::S1);
        const auto returned = Clock::now();
        if (!awaitSound()) {
            state.SkipWithError("the click never reached the mixer");
            break;
        }
        const Clock::time_point heard{Clock::duration(heardAt.load(std::memory_order_acquire))};
        const Clock::duration latency = heard - start;
        state.SetIterationTime(std::chrono::duration<double>(latency).count());
        // Our part (reading, checking, decoding, starting the channel); the
        // rest is the wait for the driver's next mix.
        state.counters["call_ms"] = milliseconds(returned - start);
    }
    sdl::lib().Mix_SetPostMix(nullptr, nullptr);
    sound::closeAllSounds();
}

}  // namespace

// One click per repetition, so the statistics (median, spread, worst) are
// those of single clicks.
BENCHMARK(BM_ClickToFirstSample)->Repetitions(200)->Apply(singleShots);

BENCHMARK_MAIN();
