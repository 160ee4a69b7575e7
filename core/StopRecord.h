#pragma once
// One stop of a route as the fare table holds it, and the table's shape:
// shared by the board, which shows it, and the tools that write and check
// fare table files.
#include <QString>
#include <array>
#include <cstdint>

namespace fare {
constexpr int kStops = 301;         // 300 sections plus the terminal
constexpr int kColumns = 150;       // data columns of a stop; 1..72 are the fare cells
constexpr int kStoreColumns = 152;  // SetStoreItem columns: name, ticket number, 150 data columns
constexpr int kNameColumn = 1;
constexpr int kTicketColumn = 2;
constexpr int kFirstDataColumn = 3;  // store column c holds nColumn[c - 2]
}  // namespace fare

// One stop of a route. nColumn is indexed 1..150 like the file's columns;
// element 0 is unused and always 0.
struct StopRecord {
    QString name;
    int16_t ticketNo = 0;
    std::array<int16_t, fare::kColumns + 1> columns{};

    bool operator==(const StopRecord&) const = default;
};
