#pragma once
// What /proc tells about a running process.
#include <sys/types.h>

namespace procstats {

struct Memory {
    double residentMb = 0;      // Rss of smaps_rollup
    double proportionalMb = 0;  // Pss: shared pages divided among their users
};

Memory memory(pid_t pid);
// User and system time of all its threads so far, ended threads included.
double cpuSeconds(pid_t pid);
int threads(pid_t pid);
// Distinct shared objects (*.so*) mapped.
int libraries(pid_t pid);

}  // namespace procstats
