#pragma once
// One stop of a route as the fare table holds it, and the table's shape:
// shared by the board, which shows it, and the tools that write and check
// fare table files.
#include <QString>
#include <array>
#include <cstdint>

namespace fare {
constexpr int kStops = 301;         // 300 sections plus the terminal
constexpr int kColumns = 150;       // data columns of a stop; columns 1..72 are the fare cells
constexpr int kStoreColumns = 152;  // FareTable::setStopField's fields: name, ticket number, 150 data columns
constexpr int kNameColumn = 1;
constexpr int kTicketColumn = 2;
constexpr int kFirstDataColumn = 3;  // field c holds data column c - 2, columns[c - 3]
}  // namespace fare

// One stop of a route. Data column c (1..150, the file's and the options'
// numbering; column k is also fare cell k) is columns[c - 1].
struct StopRecord {
    QString name;
    int16_t ticketNo = 0;
    std::array<int16_t, fare::kColumns> columns{};

    bool operator==(const StopRecord&) const = default;
};
