// program_bench: the whole-program measures of scripts/bench.sh and the
// table of all results. Starts the board, the reference program and the
// floor (a bare QApplication) in turn (interleaved, in another order every
// run), takes the medians and the run-by-run ratios, runs the board's soak
// once, adds the rows of the Google Benchmark programs' JSON files and
// prints one Markdown table.
//
//   program_bench --board PATH --reference PATH --floor PATH --workdir DIR --logdir DIR
//                 [--runs N] [--soak CYCLES] [--startup-only] [--gbench NAME=JSON]...
//
// --startup-only ends each run after the memory 2 s after start-up (for
// quick looks while working on the start-up).
//
// The X server is the one DISPLAY names; both programs get FB_BENCH=1.
#include "GbenchRows.h"
#include "Measures.h"
#include "Table.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstring>
#include <exception>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

struct Options {
    measures::Setup setup;
    int runs = 20;
    int soakCycles = 10000;
    bool startupOnly = false;
    std::vector<std::pair<std::string, std::string>> gbench;  // program, JSON file
};

Options parse(int argc, char** argv)
{
    Options o;
    for (int i = 1; i < argc; i += 2) {
        const std::string flag = argv[i];
        if (flag == "--startup-only") {
            o.startupOnly = true;
            --i;
            continue;
        }
        if (i + 1 >= argc)
            throw std::runtime_error("no value after " + flag);
        const std::string value = argv[i + 1];
        if (flag == "--board")
            o.setup.board = value;
        else if (flag == "--reference")
            o.setup.reference = value;
        else if (flag == "--floor")
            o.setup.floor = value;
        else if (flag == "--workdir")
            o.setup.workingDir = value;
        else if (flag == "--logdir")
            o.setup.logDir = value;
        else if (flag == "--runs")
            o.runs = std::stoi(value);
        else if (flag == "--soak")
            o.soakCycles = std::stoi(value);
        else if (flag == "--gbench" && value.find('=') != std::string::npos)
            o.gbench.emplace_back(value.substr(0, value.find('=')), value.substr(value.find('=') + 1));
        else
            throw std::runtime_error("unknown argument " + flag);
    }
    if (o.setup.board.empty() || o.setup.reference.empty() || o.setup.floor.empty() || o.setup.workingDir.empty() ||
        o.setup.logDir.empty())
        throw std::runtime_error("--board, --reference, --floor, --workdir and --logdir are needed");
    // The programs start in the working folder: their paths must not be
    // relative to ours.
    for (std::string* path : {&o.setup.board, &o.setup.reference, &o.setup.floor, &o.setup.logDir})
        *path = std::filesystem::absolute(*path).string();
    o.setup.environment = {"FB_BENCH=1"};
    return o;
}

void progress(const std::string& text) { std::fprintf(stderr, "program_bench: %s\n", text.c_str()); }

// The start-up above the floor's of the same run.
void addAboveFloor(measures::Values& values, const measures::Values& floor)
{
    values["startup_above_floor_ms"] = values.at("startup_ms") - floor.at("startup_ms");
}

std::vector<Row> interleavedRuns(const Options& o)
{
    using measures::Program;
    progress("warming up (font caches, page cache)");
    for (Program p : {Program::Board, Program::Reference, Program::Floor})
        measures::run(o.setup, p, o.startupOnly);
    std::vector<measures::Values> board, reference, floor;
    // Every order of the three in turn, so that a drift of the machine
    // falls on all of them.
    std::array<Program, 3> order{Program::Board, Program::Reference, Program::Floor};
    for (int i = 0; i < o.runs; ++i) {
        progress("run " + std::to_string(i + 1) + " of " + std::to_string(o.runs));
        measures::Values values[3];
        for (Program p : order)
            values[int(p)] = measures::run(o.setup, p, o.startupOnly);
        for (Program p : {Program::Board, Program::Reference})
            addAboveFloor(values[int(p)], values[int(Program::Floor)]);
        board.push_back(values[int(Program::Board)]);
        reference.push_back(values[int(Program::Reference)]);
        floor.push_back(values[int(Program::Floor)]);
        std::next_permutation(order.begin(), order.end());
    }
    return programRows(board, reference, floor);
}

// The start-up again, each start right after the last one's 2 s: the
// full runs start each program after half a minute of other measures,
// which this machine answers with slower starts, the board's more.
std::vector<Row> backToBackRows(Options o)
{
    o.startupOnly = true;
    progress("start-ups back to back");
    const std::string prefix = "start-up: ";
    std::vector<Row> rows;
    for (Row& row : interleavedRuns(o)) {
        if (row.metric.rfind(prefix, 0) != 0)
            continue;
        row.metric = "start-up, back to back: " + row.metric.substr(prefix.size());
        rows.push_back(row);
    }
    return rows;
}

}  // namespace

int main(int argc, char** argv)
{
    try {
        const Options o = parse(argc, argv);
        std::vector<Row> rows;
        if (o.runs > 0)
            rows = interleavedRuns(o);
        if (o.runs > 0 && !o.startupOnly) {
            const std::vector<Row> backToBack = backToBackRows(o);
            rows.insert(rows.begin() + std::min<size_t>(1, rows.size()), backToBack.begin(), backToBack.end());
        }
        if (o.soakCycles > 100) {
            progress("soak of " + std::to_string(o.soakCycles) + " route sets");
            const std::vector<Row> soak = soakRows(measures::soak(o.setup, o.soakCycles), o.soakCycles);
            rows.insert(rows.end(), soak.begin(), soak.end());
        }
        for (const auto& [program, json] : o.gbench) {
            const std::vector<Row> g = gbenchRows(program, json);
            rows.insert(rows.end(), g.begin(), g.end());
        }
        std::fputs(markdown(rows).c_str(), stdout);
        return 0;
    } catch (const std::exception& e) {
        std::fprintf(stderr, "program_bench: %s\n", e.what());
        return 1;
    }
}
