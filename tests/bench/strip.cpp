// Costs of the stop-name strip on the offscreen platform:
// - rendering a 40-character strip (every piece through drawPiece);
// - the CPU time (user + system) a 20-character name costs while it
//   scrolls for 10 s of real time, as a share of one core.
// Run from a Release build without sanitizers:
//   QT_QPA_PLATFORM=offscreen build/<dir>/tests/bench_strip
#include "tests/support/FakeTime.h"
#include "widgets/StopNameStrip.h"

#include "tests/support/QtBenchmarkMain.h"
#include <QTimer>

#include <benchmark/benchmark.h>
#include <sys/resource.h>

namespace {

const QString kName40 =
    QStringLiteral("中央バスターミナル北口から市立総合運動公園前を経て県庁舎西門まで行く急行便でした");
const QString kName20 = QStringLiteral("中央バスターミナル北口市立総合運動公園前");

double cpuSeconds()
{
    rusage u{};
    getrusage(RUSAGE_SELF, &u);
    auto seconds = [](const timeval& t) { return double(t.tv_sec) + t.tv_usec / 1e6; };
    return seconds(u.ru_utime) + seconds(u.ru_stime);
}

// showName of a long name, stopped by a short one during the pause, so
// that the time is the drawing of both (the short one is one piece).
void BM_RenderStrip40(benchmark::State& state)
{
    FakeTime time;
    StopNameStrip strip;
    time.onWait = [&](int) { strip.showName(QStringLiteral("駅")); };
    for (auto _ : state) {
        strip.showName(kName40);
        benchmark::DoNotOptimize(strip.stripImage().constBits());
    }
}
BENCHMARK(BM_RenderStrip40)->Unit(benchmark::kMicrosecond);

// Scrolls a 20-character name for 10 s of real time at the given speed
// with the strip shown, then stops it with a short name.
void BM_ScrollCpuShare(benchmark::State& state)
{
    const auto speed = static_cast<int16_t>(state.range(0));
    double cpu = 0, wall = 0;
    for (auto _ : state) {
        StopNameStrip strip;
        strip.setSpeed(speed);
        strip.setScrollStartWait(1500);
        strip.show();
        QTimer::singleShot(10000, &strip, [&] { strip.showName(QStringLiteral("駅")); });
        const double cpu0 = cpuSeconds();
        const auto wall0 = std::chrono::steady_clock::now();
        strip.showName(kName20);
        cpu += cpuSeconds() - cpu0;
        wall += std::chrono::duration<double>(std::chrono::steady_clock::now() - wall0).count();
    }
    state.counters["cpu_share_percent"] = 100.0 * cpu / wall;
    state.counters["wall_s"] = wall;
}
BENCHMARK(BM_ScrollCpuShare)->Arg(5)->Arg(2000)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

FB_QT_BENCHMARK_MAIN();
