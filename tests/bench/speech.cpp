// The announcement tape's speech. First: from "送り" (windForward on a loaded
// tape) to the first speech sample that the mixer hands to the audio
// device, for a 40-character line with kanji, on SDL's dummy driver; this
// includes reading the line, the voice's first block, the conversion and
// the wait for the next mix of one device buffer. Once without readings,
// once with a readings.csv of 10,000 entries beside the tape. Second: how
// long loading such a file takes. Third: how fast the engine makes speech,
// as seconds of speech per second of CPU time of the whole process, into a
// sink that takes the samples as fast as they come.
#include "platform/Cp932.h"
#include "platform/JapaneseReading.h"
#include "platform/Readings.h"
#include "platform/SpeechEngine.h"
#include "sound/Tape.h"
#include "tests/speech/SpeechSinks.h"
#include "tests/support/MixWatch.h"
#include "tests/support/QtBenchmarkMain.h"
#include "tests/support/SingleShots.h"

#include <QFile>
#include <QTemporaryDir>
#include <algorithm>
#include <ctime>
#include <vector>

namespace {

// 40 characters, most of them kanji.
const QString kLine =
    QStringLiteral("次は、県立中央病院前です。中央病院へおいでのお客様は、こちらの停留所が便利です。");

double cpuSeconds()
{
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return double(t.tv_sec) + double(t.tv_nsec) * 1e-9;
}

// A readings file of entries: names of two to four kanji of a set, each
// with a reading of as many kana, and one name that kLine holds.
QByteArray readingsOf(int entries)
{
    const QString kanji = QStringLiteral("県立中央病院前東西南北山川田村町駅橋寺坂台野原沢井島");
    const QString kana = QStringLiteral("あかさたなはまやらわいきしちにひみりえけせてねへめれ");
    QByteArray text = "# 表記,読み\n";
    for (int i = 0; i < entries; ++i) {
        QString written;
        QString reading;
        for (int n = i, length = 2 + i % 3; length > 0; --length, n /= kanji.size()) {
            written += kanji[n % kanji.size()];
            reading += kana[n % kana.size()];
        }
        text += (written + QString::number(i / 500) + u',' + reading + u'\n').toUtf8();
    }
    return text + "中央病院,ちゅうおうびょういん\n";
}

void writeFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    file.open(QIODevice::WriteOnly);
    file.write(bytes);
}

void BM_WindForwardToFirstSample(benchmark::State& state)
{
    if (kLine.size() != 40)
        state.SkipWithError("the line is not 40 characters long");
    // No host: no pre-broadcast sound, and nothing to show the group in.
    QTemporaryDir dir;
    writeFile(dir.filePath(QStringLiteral("1tp.csv")), cp932::encode(kLine + QStringLiteral(",0,0\r\n")));
    // The file is made in both runs, so that they differ only in its name.
    writeFile(dir.filePath(state.range(0) > 0 ? QStringLiteral("readings.csv") : QStringLiteral("unused.csv")),
              readingsOf(10000));
    tape::startSpeech();
    if (!tape::speechReady())
        state.SkipWithError("no speech engine");
    MixWatch watch;

    for (auto _ : state) {
        tape::stopSpeaking();
        tape::load(dir.path() + u'/', QStringLiteral("1"));
        // Start at a varying point of the mixer's period.
        static int repetition = 0;
        std::this_thread::sleep_for(std::chrono::milliseconds(30 + repetition++ * 7 % 13));
        watch.arm();
        const auto start = MixWatch::Clock::now();
        tape::windForward();
        if (!watch.awaitLoud(std::chrono::seconds(2))) {
            state.SkipWithError("no speech reached the mixer");
            break;
        }
        state.SetIterationTime(std::chrono::duration<double>(watch.firstLoudAt() - start).count());
    }
    tape::releaseSpeech();
}

void BM_LoadReadingsFile(benchmark::State& state)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("readings.csv"));
    writeFile(path, readingsOf(int(state.range(0))));
    for (auto _ : state) {
        const speech::ReadingsLoad load = speech::loadReadingsFile(path);
        if (load.readings.size() < state.range(0))
            state.SkipWithError("entries were lost");
        benchmark::DoNotOptimize(load);
    }
}

// Reading the line into kana, without and with 10,000 readings.
void BM_ReadLine(benchmark::State& state)
{
    std::unique_ptr<speech::JapaneseReader> reader;
    for (const QString& folder : speech::mecabDictionaryCandidates()) {
        if ((reader = speech::JapaneseReader::open(folder)))
            break;
    }
    if (!reader) {
        state.SkipWithError("no dictionary");
        return;
    }
    const speech::Readings readings =
        state.range(0) > 0 ? speech::parseReadings(readingsOf(int(state.range(0))), {}).readings : speech::Readings{};
    for (auto _ : state)
        benchmark::DoNotOptimize(reader->phrases(kLine, readings));
}

void BM_SynthesisRate(benchmark::State& state)
{
    auto sink = std::make_shared<KeepingSink>();
    const auto engine = engineInto(sink);
    if (!engine) {
        state.SkipWithError("no speech engine");
        return;
    }
    double speech = 0;
    double cpu = 0;
    for (auto _ : state) {
        const double before = cpuSeconds();
        engine->speakText(kLine.repeated(5));
        awaitSilence(*engine);
        cpu += cpuSeconds() - before;
        speech += sink->seconds();
    }
    state.counters["speech_s_per_cpu_s"] = speech / std::max(cpu, 1e-9);
    state.counters["speech_s"] = benchmark::Counter(speech / double(state.iterations()));
}

}  // namespace

BENCHMARK(BM_WindForwardToFirstSample)->Arg(0)->Arg(10000)->Repetitions(100)->Apply(singleShots);

BENCHMARK(BM_LoadReadingsFile)->Arg(10000)->Unit(benchmark::kMillisecond);

BENCHMARK(BM_ReadLine)->Arg(0)->Arg(10000)->Unit(benchmark::kMicrosecond);

BENCHMARK(BM_SynthesisRate)->Unit(benchmark::kMillisecond)->Iterations(10);

FB_QT_BENCHMARK_MAIN();
