/*
 * Reads figures of a running process from the text files under /proc, opening the file anew for
 * each value so that every call sees the present state. A file that can't be opened or a field
 * that isn't there throws instead of giving a zero that would pass for a measurement.
 */
#include "ProcStats.h"

#include <fstream>
#include <set>
#include <sstream>
#include <stdexcept>
#include <string>
#include <unistd.h>

namespace procstats {
namespace {

std::string procFile(pid_t pid, const char* name) { return "/proc/" + std::to_string(pid) + "/" + name; }

std::ifstream open(pid_t pid, const char* name)
{
    std::ifstream in(procFile(pid, name));
    if (!in)
        throw std::runtime_error("cannot read " + procFile(pid, name) + " (did the program end?)");
    return in;
}

// The value of a "Name:   value ..." line.
long fieldOf(pid_t pid, const char* file, const std::string& name)
{
    std::ifstream in = open(pid, file);
    for (std::string line; std::getline(in, line);) {
        // The colon keeps "Pss" from matching a line such as "Pss_Anon:". stol skips the padding
        // and stops before the unit.
        if (line.rfind(name + ":", 0) == 0)
            return std::stol(line.substr(name.size() + 1));
    }
    throw std::runtime_error("no " + name + " in " + procFile(pid, file));
}

}  // namespace

Memory memory(pid_t pid)
{
    // The kernel gives kB, hence the division. Each figure comes from its own reading of the file,
    // so the two can be moments apart.
    return {fieldOf(pid, "smaps_rollup", "Rss") / 1024.0, fieldOf(pid, "smaps_rollup", "Pss") / 1024.0};
}

double cpuSeconds(pid_t pid)
{
    std::ifstream in = open(pid, "stat");
    std::string stat((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // Fields after the command name, which may hold spaces: state is field
    // 3, utime 14 and stime 15.
    std::istringstream fields(stat.substr(stat.rfind(')') + 2));
    std::string skip;
    // Skips the eleven fields 3 to 13, which leaves utime as the next one read.
    for (int field = 3; field < 14; ++field)
        fields >> skip;
    long utime = 0, stime = 0;
    fields >> utime >> stime;
    // Both are clock ticks: at 100 ticks a second, 250 ticks are 2.5 s, and nothing finer than
    // 0.01 s shows.
    return double(utime + stime) / double(sysconf(_SC_CLK_TCK));
}

int threads(pid_t pid) { return int(fieldOf(pid, "status", "Threads")); }

int libraries(pid_t pid)
{
    std::ifstream in = open(pid, "maps");
    // A library is usually mapped in several pieces, one line each; the set of paths counts it
    // once.
    std::set<std::string> objects;
    for (std::string line; std::getline(in, line);) {
        const size_t slash = line.find('/');
        if (slash != std::string::npos && line.find(".so", slash) != std::string::npos)
            objects.insert(line.substr(slash));
    }
    return int(objects.size());
}

}  // namespace procstats
