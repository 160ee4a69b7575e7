/*
 * Takes a freshly started program through a fixed sequence of waits and commands and reads its
 * memory and CPU use from outside at set points. Both entry points start a Child, wait for its
 * first paint and collect values under the keys that the table looks up. Each command is followed
 * by a wait for its report, so a reading never falls in the middle of the work. A missing or
 * unexpected report throws, and the Child's destructor then stops the program.
 */
#include "Measures.h"

#include "Child.h"
#include "ProcStats.h"

#include <stdexcept>
#include <thread>

namespace measures {
namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

constexpr auto kSettle = 2s;  // from exec to the first memory reading
constexpr auto kIdleWindow = 20s;
constexpr auto kScrollWindow = 10s;
constexpr auto kPauseBeforeScroll = 2s;  // the strip's 1.5 s pause, and some
constexpr int kRouteSets = 100;
constexpr int kLongNameStop = 9;  // 霞野ニュータウン: eight characters

Child::Launch launchOf(const Setup& setup, Program program)
{
    const std::string& path = program == Program::Board       ? setup.board
                              : program == Program::Reference ? setup.reference
                                                              : setup.floor;
    const char* log = program == Program::Board       ? "board.log"
                      : program == Program::Reference ? "reference.log"
                                                      : "floor.log";
    return {path, setup.workingDir, setup.environment, setup.logDir + "/" + log};
}

// Looks at one report only: a different one throws at once and is not skipped. A match at the
// start is enough, and the whole line is returned so that the caller can parse what follows, such
// as the time after "painted ".
std::string expect(Child& child, const std::string& report, std::chrono::milliseconds timeout)
{
    const std::optional<std::string> got = child.awaitReport(timeout);
    if (!got || got->rfind(report, 0) != 0)
        throw std::runtime_error("no \"" + report + "\" from the program (see its log)");
    return *got;
}

double startupMs(Child& child)
{
    const std::string painted = expect(child, "painted ", 20s);
    // substr(8) skips "painted ". The number is read as ticks of steady_clock, which both
    // processes share, so it can be set against startedAt: with nanosecond ticks, 180000000 later
    // is 180 ms.
    const Clock::time_point at{Clock::duration(std::stoll(painted.substr(8)))};
    return std::chrono::duration<double, std::milli>(at - child.startedAt()).count();
}

// Share of one core, in percent, over the window.
double cpuPercentOver(Child& child, Clock::duration window)
{
    const double before = procstats::cpuSeconds(child.pid());
    const auto from = Clock::now();
    std::this_thread::sleep_for(window);
    // Divides by the time really slept, since sleep_for may overrun. 0.02 s of CPU in 20 s gives
    // 0.1 %; several busy threads can exceed 100 %.
    const double seconds = std::chrono::duration<double>(Clock::now() - from).count();
    return 100.0 * (procstats::cpuSeconds(child.pid()) - before) / seconds;
}

void cycle(Child& child, int routeSets, std::chrono::milliseconds timeout)
{
    child.send("cycle " + std::to_string(routeSets));
    expect(child, "cycled " + std::to_string(routeSets), timeout);
}

}  // namespace

Values run(const Setup& setup, Program program, bool startupOnly)
{
    const bool board = program == Program::Board;
    Child child(launchOf(setup, program));
    Values v;
    v["startup_ms"] = startupMs(child);
    // Counted from the start, not from the paint: after a paint at 0.4 s it waits 1.6 s more,
    // after one later than 2 s not at all.
    std::this_thread::sleep_until(child.startedAt() + kSettle);
    const procstats::Memory settled = procstats::memory(child.pid());
    v["rss_start_mb"] = settled.residentMb;
    v["pss_start_mb"] = settled.proportionalMb;
    v["threads_start"] = procstats::threads(child.pid());
    v["libraries_start"] = procstats::libraries(child.pid());
    if (startupOnly || program == Program::Floor)
        return v;
    v["idle_cpu_pct"] = cpuPercentOver(child, kIdleWindow);

    if (board) {
        const auto from = Clock::now();
        cycle(child, kRouteSets, 300s);
        v["cycles_s"] = std::chrono::duration<double>(Clock::now() - from).count();
    }
    const procstats::Memory cycled = procstats::memory(child.pid());
    v["rss_cycles_mb"] = cycled.residentMb;
    v["pss_cycles_mb"] = cycled.proportionalMb;

    if (board) {
        child.send("show " + std::to_string(kLongNameStop));
        // The scroll window must not open before the name is up and its initial pause is over.
        expect(child, "shown", 60s);
    }
    std::this_thread::sleep_for(kPauseBeforeScroll);
    v["scroll_cpu_pct"] = cpuPercentOver(child, kScrollWindow);
    return v;
}

Values soak(const Setup& setup, int cycles)
{
    Child::Launch launch = launchOf(setup, Program::Board);
    launch.errorLog = setup.logDir + "/soak.log";
    Child child(launch);
    startupMs(child);
    Values v;
    cycle(child, kRouteSets, 300s);
    v["soak_rss_first_mb"] = procstats::memory(child.pid()).residentMb;
    const auto from = Clock::now();
    // The first 100 cycles are done, so 10000 asks for 9900 more. cycles must be above kRouteSets,
    // or the division below gets a zero or negative count; main calls this only above 100.
    cycle(child, cycles - kRouteSets, 4h);
    v["soak_rss_last_mb"] = procstats::memory(child.pid()).residentMb;
    v["soak_growth_mb"] = v["soak_rss_last_mb"] - v["soak_rss_first_mb"];
    v["soak_ms_per_cycle"] =
        std::chrono::duration<double, std::milli>(Clock::now() - from).count() / (cycles - kRouteSets);
    return v;
}

}  // namespace measures
