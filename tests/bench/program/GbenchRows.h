#pragma once
// Rows of the table from the JSON output of the Google Benchmark programs
// (--benchmark_out_format=json): one per benchmark, or per aggregate where
// a benchmark reports only aggregates (the median and the worst are kept).
#include "Table.h"

#include <string>
#include <vector>

// `program` names the rows ("bench_strip").
std::vector<Row> gbenchRows(const std::string& program, const std::string& jsonPath);
