// The route set on a 301-stop table without its lamp-test wait, and one
// redraw of the board for a stop with all 72 cells repainted.
#include "core/BoardComposition.h"
#include "core/BoardPosition.h"
#include "core/RouteSet.h"
#include "tests/bench/BenchBoard.h"
#include "tests/support/QtBenchmarkMain.h"

namespace {

void BM_RouteSet301(benchmark::State& state)
{
    BenchBoard board;
    for (auto _ : state)
        board::controlPanel().setRoute(ControlPanel::Entry::Keypad);
    if (!board.boxes.calls.isEmpty() || board.app.boardPosition().recordCount != 301)
        state.SkipWithError("route set rejected");
}
BENCHMARK(BM_RouteSet301)->Unit(benchmark::kMillisecond);

void BM_ShowStop(benchmark::State& state)
{
    BenchBoard board;
    board::controlPanel().setRoute(ControlPanel::Entry::Keypad);
    int16_t stop = 1;
    for (auto _ : state) {
        board::showStop(stop);
        stop = static_cast<int16_t>(stop % 300 + 1);
    }
}
BENCHMARK(BM_ShowStop)->Unit(benchmark::kMicrosecond);

}  // namespace

FB_QT_BENCHMARK_MAIN();
