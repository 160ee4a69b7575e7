// The control interface and the timetable run on the 301-stop board:
// - BM_InterfaceStep: a StepForward (or StepBack at the end) called from
//   another connection of the session bus, from the call until its answer,
//   which comes once the board shows the new stop;
// - BM_TimetableStepLateness: how late each step of a 60-times run on the
//   real clock comes after its scaled time (the median and worst step).
// Run on a session bus (scripts/bench.sh starts a private one).
#include "core/BoardComposition.h"
#include "remote/BoardService.h"
#include "remote/BusNames.h"
#include "remote/TimetableRun.h"
#include "tests/bench/BenchBoard.h"
#include "tests/support/QtBenchmarkMain.h"
#include "tests/support/SingleShots.h"

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusPendingCall>
#include <QDBusPendingCallWatcher>
#include <QEventLoop>
#include <algorithm>
#include <chrono>

namespace {

using Clock = std::chrono::steady_clock;

double milliseconds(Clock::duration d) { return std::chrono::duration<double, std::milli>(d).count(); }

// The board and its caller share this thread: the nested event loop lets the service take the
// request and also brings the answer back to the watcher, where a blocking call would leave the
// board unable to respond.
void BM_InterfaceStep(benchmark::State& state)
{
    BenchBoard board;
    if (!QDBusConnection::sessionBus().isConnected()) {
        state.SkipWithError("no session bus");
        return;
    }
    const QString service = remote::serviceName(QStringLiteral("742"));
    // The name is claimed here by hand, which is why installRemote is told Claimed.
    QDBusConnection::sessionBus().interface()->registerService(service);
    remote::installRemote(board::controlPanel(), remote::Claim::Claimed, {});
    board::controlPanel().setRoute(ControlPanel::Entry::Keypad);
    // A second connection has its own address on the bus, so the call makes the real round trip;
    // Qt can deliver a call to the connection's own name inside the process.
    QDBusConnection client = QDBusConnection::connectToBus(QDBusConnection::SessionBus, QStringLiteral("bench"));
    bool forward = true;
    for (auto _ : state) {
        BoardPosition& position = board::boardPosition();
        // The direction changes just at the ends and is kept between them: from the first stop it
        // goes forward up to the last, then back again. A step past an end would not move and
        // would count as a failure below.
        if (position.atLastStop() || position.atFirstStop())
            forward = position.atFirstStop();
        const int before = position.currentIndex;
        const QDBusMessage call =
            QDBusMessage::createMethodCall(service, remote::kObjectPath, remote::kInterface,
                                           forward ? QStringLiteral("StepForward") : QStringLiteral("StepBack"));
        // Taken after the message is built, so that only sending, stepping and answering are
        // timed.
        const Clock::time_point start = Clock::now();
        QDBusPendingCallWatcher watcher(client.asyncCall(call));
        QEventLoop loop;
        QObject::connect(&watcher, &QDBusPendingCallWatcher::finished, &loop, &QEventLoop::quit);
        loop.exec();
        state.SetIterationTime(std::chrono::duration<double>(Clock::now() - start).count());
        // An answer without an error is not enough: the index must differ too, or the time would
        // be that of a step that did nothing.
        if (watcher.isError() || position.currentIndex == before) {
            state.SkipWithError("the step was refused or did not move");
            break;
        }
    }
    // Both names are given up so that the next repetition can open and claim them afresh.
    QDBusConnection::disconnectFromBus(QStringLiteral("bench"));
    QDBusConnection::sessionBus().interface()->unregisterService(service);
}
BENCHMARK(BM_InterfaceStep)->Repetitions(200)->Apply(singleShots);

// 301 stops one second apart: at 60 times a step every 16 ms.
QByteArray secondApartTimetable()
{
    QByteArray text = "stop,arrival,departure\n";
    for (int r = 1; r <= 301; ++r) {
        // Row 75, for example, becomes 停75,8:01:15,8:01:15, and the last row is at 8:05:01.
        const QByteArray time = QStringLiteral("8:%1:%2")
                                    .arg(r / 60, 2, 10, QLatin1Char('0'))
                                    .arg(r % 60, 2, 10, QLatin1Char('0'))
                                    .toUtf8();
        text += "停" + QByteArray::number(r) + "," + time + "," + time + "\n";
    }
    return text;
}

void BM_TimetableStepLateness(benchmark::State& state)
{
    BenchBoard board;
    QFile file(board.dir.filePath(QStringLiteral("12tt.csv")));
    file.open(QIODevice::WriteOnly);
    file.write(secondApartTimetable());
    file.close();
    remote::installRemote(board::controlPanel(), remote::Claim::NoBus, {});
    std::vector<double> lateness;
    for (auto _ : state) {
        board::controlPanel().setRoute(ControlPanel::Entry::Keypad);
        std::vector<Clock::time_point> shown;
        board::setStopShownWatcher([&](int) { shown.push_back(Clock::now()); });
        const Clock::time_point start = Clock::now();
        // An empty text means that the run has started; any other text is a refusal.
        if (!timetableRun().start(60).isEmpty()) {
            state.SkipWithError("the run was refused");
            break;
        }
        QEventLoop loop;
        QObject::connect(&timetableRun(), &TimetableRun::stateChanged, &loop, [&] {
            if (!timetableRun().isGoing())
                loop.quit();
        });
        loop.exec();
        // The watcher refers to the local vector, so it is removed before that goes out of scope.
        board::setStopShownWatcher({});
        for (size_t k = 0; k < shown.size(); ++k) {
            // Step k is due k seconds into the timetable, divided by 60: step 3 at 50 ms, step 300
            // at 5000 ms. The division drops fractions, so step 1 is due at 16 ms and its lateness
            // reads up to a millisecond high.
            const auto due = start + std::chrono::milliseconds(qint64(k) * 1000 / 60);
            lateness.push_back(milliseconds(shown[k] - due));
        }
    }
    if (lateness.empty())
        return;
    std::sort(lateness.begin(), lateness.end());
    state.counters["steps"] = double(lateness.size());
    // Of 301 sorted values this takes number 150 counted from zero, the middle one; of an even
    // count, the upper of the middle two.
    state.counters["median_late_ms"] = lateness[lateness.size() / 2];
    state.counters["max_late_ms"] = lateness.back();
    // The time reported for the benchmark is the worst lateness, in seconds, not the length of the
    // run.
    state.SetIterationTime(lateness.back() / 1000.0);
}
BENCHMARK(BM_TimetableStepLateness)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace

FB_QT_BENCHMARK_MAIN();
