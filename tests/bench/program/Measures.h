#pragma once
// The whole-program measures: one run of the board, of the reference or of
// the floor under the X server named in the environment, and the board's
// soak. Each returns its values by metric key (see Table.cpp for their
// names).
#include <map>
#include <string>
#include <vector>

namespace measures {

enum class Program { Board, Reference, Floor };

struct Setup {
    std::string board;
    std::string reference;
    std::string floor;                     // a bare QApplication
    std::string workingDir;                // the demo route's folder
    std::string logDir;                    // the programs' standard error
    std::vector<std::string> environment;  // added for both programs
};

using Values = std::map<std::string, double>;

// Start-up, memory 2 s after it, idle CPU over 20 s, memory after 100
// route sets and steps (the reference just waits as long) and CPU while a
// long name scrolls (the reference idles as long). With startupOnly, and
// always for the floor, the run ends after the memory 2 s after start-up.
Values run(const Setup& setup, Program program, bool startupOnly = false);

// Resident memory after 100 and after `cycles` route sets and steps.
Values soak(const Setup& setup, int cycles);

}  // namespace measures
