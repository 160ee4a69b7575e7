// What the ticket preview adds to showStop: the board's redraw of a stop
// with the preview switched off, and with the barcode sample's ticket drawn
// (two barcodes, ten texts) at every stop.
#include "core/BoardComposition.h"
#include "tests/bench/BenchBoard.h"
#include "tests/support/QtBenchmarkMain.h"

#include <QCheckBox>

namespace {

const QString kBarcode = QStringLiteral(FB_SOURCE_DIR "/data/plugins/barcode/barcode.4sp");

void stepThroughStops(benchmark::State& state)
{
    int16_t stop = 1;
    for (auto _ : state) {
        board::showStop(stop);
        stop = static_cast<int16_t>(stop % 99 + 1);  // the stops the plug-in can encode
    }
}

void BM_ShowStopWithoutPreview(benchmark::State& state)
{
    BenchBoard board;
    board::controlPanel().setRoute(ControlPanel::Entry::Keypad);
    stepThroughStops(state);
}
BENCHMARK(BM_ShowStopWithoutPreview)->Unit(benchmark::kMicrosecond);

void BM_ShowStopWithBarcodePreview(benchmark::State& state)
{
    BenchBoard board;
    changeOptions([](Options& o) {
        o.ticketPreviewUsed = Qt::Checked;
        o.pluginFile = kBarcode;
    });
    if (!board.app.optionsDialog().offerPlugin(kBarcode))
        state.SkipWithError("the barcode sample is not accepted");
    board::controlPanel().setRoute(ControlPanel::Entry::Keypad);
    stepThroughStops(state);
}
BENCHMARK(BM_ShowStopWithBarcodePreview)->Unit(benchmark::kMicrosecond);

}  // namespace

FB_QT_BENCHMARK_MAIN();
