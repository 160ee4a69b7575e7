// Costs of the stop-name strip on the offscreen platform:
// - rendering a 40-character strip (every piece through drawPiece);
// - the CPU time (user + system) a 20-character name costs while it
//   scrolls for 10 s of real time, as a share of one core;
// - the intervals between the strip's visible steps at speed 5 (due 40 ms
//   apart), and how often the event loop is asked for events without
//   waiting (polls) and with waiting, a second, while it scrolls.
// Run from a Release build without sanitizers, offscreen or on a display:
//   QT_QPA_PLATFORM=offscreen build/<dir>/tests/bench_strip
#include "tests/support/FakeTime.h"
#include "widgets/StopNameStrip.h"

#include "tests/support/QtBenchmarkMain.h"
#include <QAbstractEventDispatcher>
#include <QEvent>
#include <QTimer>

#include <algorithm>
#include <chrono>
#include <vector>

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

// The monotonic time of each paint of the strip's frame at a new top: when
// a step became visible.
class StepWatch : public QObject {
public:
    explicit StepWatch(const StopNameStrip& strip) : strip_(strip) { strip.frame()->installEventFilter(this); }
    std::vector<double> stepsMs;

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Paint && strip_.stripTop() != shownTop_) {
            shownTop_ = strip_.stripTop();
            stepsMs.push_back(
                std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now().time_since_epoch()).count());
        }
        return false;
    }

private:
    const StopNameStrip& strip_;
    int shownTop_ = 0;
};

double percentile(std::vector<double> v, double p)
{
    if (v.empty())
        return 0;
    std::sort(v.begin(), v.end());
    return v[size_t(p * double(v.size() - 1) + 0.5)];
}

// Scrolls a 20-character name at speed 5 for 10 s of real time (1.5 s of
// pause, then the moves) with the strip shown. Qt's GLib event dispatcher
// (the one used here) says awake at every call for events and aboutToBlock
// at each that may wait: the difference is the polls, the calls that ask
// for events without waiting.
void BM_ScrollSteps(benchmark::State& state)
{
    std::vector<double> intervals;
    double calls = 0, waits = 0, cpu = 0, wall = 0;
    for (auto _ : state) {
        StopNameStrip strip;
        strip.setSpeed(5);
        strip.setScrollStartWait(1500);
        strip.show();
        StepWatch watch(strip);
        QAbstractEventDispatcher* dispatcher = QAbstractEventDispatcher::instance();
        const QMetaObject::Connection c =
            QObject::connect(dispatcher, &QAbstractEventDispatcher::awake, [&] { ++calls; });
        const QMetaObject::Connection w =
            QObject::connect(dispatcher, &QAbstractEventDispatcher::aboutToBlock, [&] { ++waits; });
        QTimer::singleShot(10000, &strip, [&] { strip.showName(QStringLiteral("駅")); });
        const double cpu0 = cpuSeconds();
        const auto wall0 = std::chrono::steady_clock::now();
        strip.showName(kName20);
        cpu += cpuSeconds() - cpu0;
        wall += std::chrono::duration<double>(std::chrono::steady_clock::now() - wall0).count();
        QObject::disconnect(c);
        QObject::disconnect(w);
        for (size_t i = 1; i < watch.stepsMs.size(); ++i)
            intervals.push_back(watch.stepsMs[i] - watch.stepsMs[i - 1]);
    }
    state.counters["step_p10_ms"] = percentile(intervals, 0.1);
    state.counters["step_p50_ms"] = percentile(intervals, 0.5);
    state.counters["step_p90_ms"] = percentile(intervals, 0.9);
    state.counters["steps"] = double(intervals.size());
    state.counters["polls_per_s"] = (calls - waits) / wall;
    state.counters["waits_per_s"] = waits / wall;
    state.counters["cpu_share_percent"] = 100.0 * cpu / wall;
}
BENCHMARK(BM_ScrollSteps)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

FB_QT_BENCHMARK_MAIN();
