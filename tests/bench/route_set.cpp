// The route set on a 301-stop table without its lamp-test wait, and one
// redraw of the board for a stop with all 72 cells repainted.
#include "core/BoardComposition.h"
#include "core/DataIo.h"
#include "core/RouteSet.h"
#include "tests/bench/BenchBoard.h"
#include "tests/support/QtBenchmarkMain.h"

namespace {

void BM_RouteSet301(benchmark::State& state)
{
    BenchBoard board;
    for (auto _ : state)
        board::ctl().Command1_Click(1);
    if (!board.boxes.calls.isEmpty() || board.app.dataIo().nRecordCount != 301)
        state.SkipWithError("route set rejected");
}
BENCHMARK(BM_RouteSet301)->Unit(benchmark::kMillisecond);

void BM_DispData(benchmark::State& state)
{
    BenchBoard board;
    board::ctl().Command1_Click(1);
    int16_t stop = 1;
    for (auto _ : state) {
        board::DispData(stop);
        stop = static_cast<int16_t>(stop % 300 + 1);
    }
}
BENCHMARK(BM_DispData)->Unit(benchmark::kMicrosecond);

}  // namespace

FB_QT_BENCHMARK_MAIN();
