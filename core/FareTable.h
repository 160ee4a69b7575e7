#pragma once
// The fare table of the loaded route: one stop record for each stop of the
// route. The application object holds one for the whole run
// (board::fareTable()); an accepted route set empties and refills it, and
// everything else only reads it.
#include "core/StopRecord.h"
#include "platform/VbError.h"

#include <QString>
#include <array>
#include <cstdint>
#include <vector>

class FareTable {
public:
    // Stop number s (1..301) at index s - 1. The entries past the loaded
    // route's records hold cleared records.
    std::array<StopRecord, fare::kStops> stops{};

    // Writes one field of stop number stop: field 1 the name (text), 2 the
    // ticket number, 3..152 the data columns 1..150 (numbers). A stop
    // outside 1..301 or a field outside 1..152 raises VbError(9); text for
    // a number field or a number for the name raises VbError(13); a number
    // outside 16 bits raises VbError(6).
    void setStopField(int stop, int column, const QString& value);
    void setStopField(int stop, int column, int value);  // inline below: a route set makes 45 000 calls

    // Every record back to an empty name, ticket number 0 and columns 0.
    void clearStops();

    // Clears the table, then copies records[i] into stop i + 1 field by
    // field. More than 301 records raise VbError(9) before anything is
    // cleared. The board position is the caller's (the route set sets it).
    void replaceStops(const std::vector<StopRecord>& records);

private:
    static bool isFieldIndex(int stop, int column)
    {
        return stop >= 1 && stop <= fare::kStops && column >= 1 && column <= fare::kStoreColumns;
    }
    [[noreturn]] static void raiseFieldError(int number);
};

inline void FareTable::setStopField(int stop, int column, int value)
{
    if (!isFieldIndex(stop, column)) [[unlikely]]
        raiseFieldError(vberr::SubscriptOutOfRange);
    if (column == fare::kNameColumn) [[unlikely]]
        raiseFieldError(vberr::TypeMismatch);
    if (value < INT16_MIN || value > INT16_MAX) [[unlikely]]
        raiseFieldError(vberr::Overflow);
    StopRecord& entry = stops[stop - 1];
    if (column == fare::kTicketColumn)
        entry.ticketNo = static_cast<int16_t>(value);
    else
        entry.columns[column - fare::kFirstDataColumn] = static_cast<int16_t>(value);
}
