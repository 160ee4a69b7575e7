#pragma once
// Benchmarks of single events (a click, a spoken line's first sample, a
// step through the control interface): one event per repetition, timed by
// the benchmark itself, so that the statistics (median, spread and the
// worst, "max") are those of single events. Used as
// BENCHMARK(BM_X)->Repetitions(200)->Apply(singleShots).
#include <algorithm>
#include <benchmark/benchmark.h>
#include <vector>

inline void singleShots(benchmark::internal::Benchmark* benchmark)
{
    benchmark->UseManualTime()
        ->Unit(benchmark::kMillisecond)
        ->Iterations(1)
        ->ReportAggregatesOnly(true)
        ->ComputeStatistics("max", [](const std::vector<double>& v) { return *std::max_element(v.begin(), v.end()); });
}
