// What the ticket preview adds to DispData: the board's redraw of a stop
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
        board::DispData(stop);
        stop = static_cast<int16_t>(stop % 99 + 1);  // the stops the plug-in can encode
    }
}

void BM_DispDataWithoutPreview(benchmark::State& state)
{
    BenchBoard board;
    board::ctl().Command1_Click(1);
    stepThroughStops(state);
}
BENCHMARK(BM_DispDataWithoutPreview)->Unit(benchmark::kMicrosecond);

void BM_DispDataWithBarcodePreview(benchmark::State& state)
{
    BenchBoard board;
    frmOption& option = board.app.option();
    option.chkUseSeiriPrev->setChecked(true);
    option.txtSeiriPlgDir->setText(kBarcode);
    if (option.SetPlgin(kBarcode) == 0)
        state.SkipWithError("the barcode sample is not accepted");
    board::ctl().Command1_Click(1);
    stepThroughStops(state);
}
BENCHMARK(BM_DispDataWithBarcodePreview)->Unit(benchmark::kMicrosecond);

}  // namespace

FB_QT_BENCHMARK_MAIN();
