// The route set on a 301-stop table without its lamp-test wait, and one
// redraw of the board for a stop with all 72 cells repainted.
#include "core/BoardApp.h"
#include "core/BoardComposition.h"
#include "core/DataIo.h"
#include "core/RouteSet.h"
#include "panel/frmCtl.h"
#include "platform/Cp932.h"
#include "settings/frmOption.h"
#include "tests/support/FakeTime.h"
#include "tests/support/QtBenchmarkMain.h"
#include "tests/support/ScriptedMsgBox.h"

#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QtEndian>

namespace {

// 301 stops with short names (nothing scrolls), fares in every cell.
QByteArray fullTable()
{
    QByteArray bytes;
    auto put16 = [&](int v) {
        char le[2];
        qToLittleEndian<int16_t>(static_cast<int16_t>(v), le);
        bytes.append(le, 2);
    };
    put16(301);
    for (int r = 1; r <= 301; ++r) {
        const QByteArray name = cp932::encode(QStringLiteral("停%1").arg(r));
        put16(static_cast<int>(name.size()));
        bytes.append(name);
        put16(r);
        for (int c = 1; c <= 150; ++c)
            put16(c <= 72 ? 170 + 10 * ((r + c) % 50) : 0);
    }
    return bytes;
}

struct Board {
    Board()
    {
        QFile file(dir.filePath("12.hy3"));
        file.open(QIODevice::WriteOnly);
        file.write(fullTable());
        file.close();
        app.option().Text2[frmOption::kFareFolder]->setText(dir.path());
        board::ctl().Label2[frmCtl::kRouteField]->setText(QStringLiteral("12"));
        board::ctl().Label2[frmCtl::kSectionField]->setText(QStringLiteral("1"));
    }
    FakeTime time;  // the lamp test's three seconds pass at once
    ScriptedMsgBox boxes;
    QTemporaryDir dir;
    BoardApp app{makeControlPanel};
};

void BM_RouteSet301(benchmark::State& state)
{
    Board board;
    for (auto _ : state)
        board::ctl().Command1_Click(1);
    if (!board.boxes.calls.isEmpty() || board.app.dataIo().nRecordCount != 301)
        state.SkipWithError("route set rejected");
}
BENCHMARK(BM_RouteSet301)->Unit(benchmark::kMillisecond);

void BM_DispData(benchmark::State& state)
{
    Board board;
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
