#pragma once
// The one table the bench prints: metric, the board, the reference, the
// ratio (medians, the ratio taken run by run) and the goal with whether it
// is met, as a Markdown table.
#include "Measures.h"

#include <string>
#include <vector>

struct Row {
    std::string metric;
    std::string board;
    std::string reference = "—";
    std::string ratio = "—";
    std::string goal = "";
};

// Rows of the interleaved runs (board[i], reference[i] and floor[i] ran
// together) and of the soak.
std::vector<Row> programRows(const std::vector<measures::Values>& board, const std::vector<measures::Values>& reference,
                             const std::vector<measures::Values>& floor);
std::vector<Row> soakRows(const measures::Values& soak, int cycles);

std::string markdown(const std::vector<Row>& rows);

// "ok" or "MISSED" after the goal's text.
std::string judged(const std::string& goal, bool met);
std::string fixed(double value, int decimals);
