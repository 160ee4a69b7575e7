/*
 * Turns the values of many runs into the text rows of one table. The metric lists decide which
 * keys are shown, in what order, and how each is judged; rowOf reduces a key's values to medians,
 * and programRows and soakRows gather the rows that markdown prints. A value that was not measured
 * shows as a dash. fixed and judged also serve the Google Benchmark rows, so numbers and verdicts
 * look alike throughout.
 */
#include "Table.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <optional>

namespace {

// RatioAtMost tests the median ratio to the reference, AtMost the board's own median; None leaves
// the goal cell empty.
enum class Goal { None, RatioAtMost, AtMost };

struct Metric {
    // Must match a key set in Measures.cpp or by addAboveFloor in main.cpp. An unmatched key
    // raises no error: its row in kMetrics is just left out.
    const char* key;
    const char* label;
    int decimals;
    bool ratio;  // whether a ratio to the reference means anything
    Goal goal;
    double limit;
    const char* goalText;
};

// The order here is the order of the rows. main.cpp relies on startup_ms being first, as it
// inserts the back-to-back rows after row one, and it finds the row to repeat by the label's
// "start-up: " beginning.
const Metric kMetrics[] = {
    {"startup_ms", "start-up: exec to both windows painted (ms)", 1, true, Goal::RatioAtMost, 1.2, "≤ 1.2× ref"},
    {"startup_above_floor_ms", "start-up above the floor's (ms)", 1, true, Goal::None, 0, ""},
    {"rss_start_mb", "resident 2 s after start-up (MB)", 1, true, Goal::RatioAtMost, 1.2, "≤ 1.2× ref"},
    {"pss_start_mb", "proportional 2 s after start-up (MB)", 1, true, Goal::None, 0, ""},
    {"threads_start", "threads 2 s after start-up", 0, true, Goal::None, 0, ""},
    {"libraries_start", "shared libraries mapped", 0, true, Goal::None, 0, ""},
    {"idle_cpu_pct", "idle CPU over 20 s (% of a core)", 2, false, Goal::AtMost, 0.1, "0 (≤ 0.1)"},
    {"cycles_s", "100 route sets and steps (s)", 2, false, Goal::None, 0, ""},
    {"rss_cycles_mb", "resident after 100 route sets and steps (MB)", 1, true, Goal::RatioAtMost, 1.5, "≤ 1.5× ref"},
    {"pss_cycles_mb", "proportional after 100 route sets and steps (MB)", 1, true, Goal::None, 0, ""},
    {"scroll_cpu_pct", "CPU while a long name scrolls, 10 s (% of a core)", 2, false, Goal::AtMost, 0.5, "< 0.5"},
};

const Metric kFloorMetrics[] = {
    {"startup_ms", "floor, a bare QApplication: exec to its event loop (ms)", 1, false, Goal::None, 0, ""},
    {"rss_start_mb", "floor, a bare QApplication: resident 2 s after start-up (MB)", 1, false, Goal::None, 0, ""},
};

// Sorts its own copy. v must not be empty, which rowOf checks before each call. {3, 1, 2} gives 2;
// {4, 1, 3, 2} gives 2.5.
double median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    const size_t n = v.size();
    return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

// The value of run i, when there was one.
std::optional<double> valueOf(const std::vector<measures::Values>& runs, size_t i, const char* key)
{
    // The lists may differ in length: for the floor rows the board's list is empty.
    if (i >= runs.size())
        return std::nullopt;
    const auto it = runs[i].find(key);
    if (it == runs[i].end())
        return std::nullopt;
    return it->second;
}

Row rowOf(const Metric& m, const std::vector<measures::Values>& board, const std::vector<measures::Values>& reference)
{
    std::vector<double> b, r, ratios;
    for (size_t i = 0; i < std::max(board.size(), reference.size()); ++i) {
        const auto bv = valueOf(board, i, m.key);
        const auto rv = valueOf(reference, i, m.key);
        if (bv)
            b.push_back(*bv);
        if (rv)
            r.push_back(*rv);
        // Pairs values of the same run, so a slow spell that hits both largely cancels out. Board
        // 110 and 300 against reference 100 and 200 give 1.1 and 1.5, median 1.30, where the ratio
        // of the medians would be 1.37. A zero reference is left out, as it cannot divide.
        if (bv && rv && *rv > 0)
            ratios.push_back(*bv / *rv);
    }
    Row row{m.label, b.empty() ? "—" : fixed(median(b), m.decimals)};
    if (!r.empty())
        row.reference = fixed(median(r), m.decimals);
    const bool withRatio = m.ratio && !ratios.empty();
    if (withRatio)
        row.ratio = fixed(median(ratios), 2) + "×";
    // Judged on the unrounded median: an idle CPU of 0.104 prints as 0.10 and still misses a limit
    // of 0.1. Without a value to judge, the goal stays empty.
    if (m.goal == Goal::RatioAtMost && withRatio)
        row.goal = judged(m.goalText, median(ratios) <= m.limit);
    else if (m.goal == Goal::AtMost && !b.empty())
        row.goal = judged(m.goalText, median(b) <= m.limit);
    return row;
}

}  // namespace

std::string fixed(double value, int decimals)
{
    char text[64];
    // snprintf cuts the text at 63 characters, so a huge value cannot overrun the buffer.
    std::snprintf(text, sizeof text, "%.*f", decimals, value);
    return text;
}

std::string judged(const std::string& goal, bool met) { return goal + (met ? ": ok" : ": MISSED"); }

std::vector<Row> programRows(const std::vector<measures::Values>& board, const std::vector<measures::Values>& reference,
                             const std::vector<measures::Values>& floor)
{
    std::vector<Row> rows;
    for (const Metric& m : kMetrics) {
        Row row = rowOf(m, board, reference);
        if (row.board != "—" || row.reference != "—")  // not measured in a run of start-ups only
            rows.push_back(row);
    }
    // The floor's own values, in the reference's column.
    for (const Metric& m : kFloorMetrics) {
        Row row = rowOf(m, {}, floor);
        row.board = "—";
        rows.push_back(row);
    }
    return rows;
}

std::vector<Row> soakRows(const measures::Values& soak, int cycles)
{
    // at() throws when a key is missing, so soak must come from measures::soak. The goal below
    // takes the absolute growth: shrinking by 1.4 MB misses it just as growing by 1.4 MB does.
    const double growth = soak.at("soak_growth_mb");
    const std::string n = std::to_string(cycles);
    return {
        {"soak: resident after 100 route sets and steps (MB)", fixed(soak.at("soak_rss_first_mb"), 1)},
        {"soak: resident after " + n + " route sets and steps (MB)", fixed(soak.at("soak_rss_last_mb"), 1)},
        {"soak: growth from 100 to " + n + " (MB)", fixed(growth, 2), "—", "—", judged("≤ 1", std::abs(growth) <= 1.0)},
        {"soak: one route set and two steps (ms)", fixed(soak.at("soak_ms_per_cycle"), 2)},
    };
}

std::string markdown(const std::vector<Row>& rows)
{
    // The colon after the dashes aligns the three number columns to the right.
    std::string out = "| metric | board | reference | ratio | goal |\n|---|---:|---:|---:|---|\n";
    for (const Row& r : rows)
        out += "| " + r.metric + " | " + r.board + " | " + r.reference + " | " + r.ratio + " | " + r.goal + " |\n";
    return out;
}
