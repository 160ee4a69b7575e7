// tape reading over 1,000 bus-stop names of our own making, one a line:
// the whole command as an author runs it, from opening the dictionary to
// the last line printed (the goal is under 2 s).
// Run from a Release build without sanitizers:
//   build/<dir>/tests/bench_tape_reading
#include "tools/tape/TapeCommands.h"

#include <QCoreApplication>
#include <QStringList>
#include <benchmark/benchmark.h>
#include <sstream>

namespace {

constexpr int kNames = 1000;

// Place names, and what bus stops add to them, combined into names such as
// 青葉台二丁目 or 汐見ヶ浦駅前 (3番線).
const QStringList kPlaces = {
    QStringLiteral("青葉台"),   QStringLiteral("汐見ヶ浦"), QStringLiteral("柚子木"), QStringLiteral("雲雀ヶ原"),
    QStringLiteral("白鷺橋"),   QStringLiteral("霞野"),     QStringLiteral("本町"),   QStringLiteral("寿町"),
    QStringLiteral("日の出町"), QStringLiteral("緑町"),     QStringLiteral("桜台"),   QStringLiteral("港南"),
    QStringLiteral("県庁"),     QStringLiteral("市民病院"), QStringLiteral("中央"),   QStringLiteral("北山"),
    QStringLiteral("西浜"),     QStringLiteral("東原"),     QStringLiteral("南台"),   QStringLiteral("大通り"),
    QStringLiteral("睦月台"),   QStringLiteral("七戸"),     QStringLiteral("三沢"),   QStringLiteral("JR")};
// The empty ending comes first, so the first 24 names are the bare places. With 24 places and 42
// endings there are 1008 pairs, enough for kNames lines without using a pair twice; shortening
// either list could bring repeats.
const QStringList kEndings = {QStringLiteral(""),          QStringLiteral("一丁目"),   QStringLiteral("二丁目"),
                              QStringLiteral("3丁目"),     QStringLiteral("駅前"),     QStringLiteral("駅東口"),
                              QStringLiteral("車庫"),      QStringLiteral("入口"),     QStringLiteral("小学校前"),
                              QStringLiteral("中央公園"),  QStringLiteral("営業所"),   QStringLiteral("ニュータウン"),
                              QStringLiteral("（3番線）"), QStringLiteral("十字路"),   QStringLiteral("バスターミナル"),
                              QStringLiteral("四つ角"),    QStringLiteral("北口"),     QStringLiteral("5番地"),
                              QStringLiteral("会館前"),    QStringLiteral("団地"),     QStringLiteral("市役所前"),
                              QStringLiteral("高校前"),    QStringLiteral("郵便局前"), QStringLiteral("橋"),
                              QStringLiteral("温泉"),      QStringLiteral("浜"),       QStringLiteral("台"),
                              QStringLiteral("Station"),   QStringLiteral("東"),       QStringLiteral("西"),
                              QStringLiteral("南"),        QStringLiteral("北"),       QStringLiteral("新町"),
                              QStringLiteral("元町"),      QStringLiteral("上"),       QStringLiteral("下"),
                              QStringLiteral("口"),        QStringLiteral("坂"),       QStringLiteral("谷"),
                              QStringLiteral("沢"),        QStringLiteral("野"),       QStringLiteral("原")};

std::string names()
{
    QString text;
    for (int k = 0; k < kNames; ++k)
        text += kPlaces[k % kPlaces.size()] + kEndings[(k / kPlaces.size()) % kEndings.size()] + u'\n';
    return text.toStdString();
}

// Calls the command in this process with string streams for its input and outputs, so neither
// starting a program nor writing to a terminal is in the time.
void BM_ReadingOf1000Names(benchmark::State& state)
{
    // Built once, outside the timed loop.
    const std::string input = names();
    for (auto _ : state) {
        // Each pass needs a new stream, since the command reads the last one to its end, and new
        // outputs, so that text does not pile up from pass to pass.
        std::istringstream in(input);
        std::ostringstream out;
        std::ostringstream err;
        // On a non-zero result the command's own error text becomes the benchmark's message, and
        // no further pass is made.
        if (runTape({QStringLiteral("reading")}, in, out, err) != 0) {
            state.SkipWithError(err.str().c_str());
            break;
        }
        benchmark::DoNotOptimize(out.str());
    }
}
// A fixed ten passes, so the time shown is the mean for one whole command of 1,000 names.
BENCHMARK(BM_ReadingOf1000Names)->Unit(benchmark::kMillisecond)->Iterations(10);

}  // namespace

// The application object is made first and outlives the benchmarks, so Qt code that needs one
// finds it during every pass; no window is shown, so the core kind is enough.
int main(int argc, char** argv)
{
    const QCoreApplication app(argc, argv);
    // Takes the benchmark library's own options out of the arguments, and must come before the run
    // for filters and output formats to apply.
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
