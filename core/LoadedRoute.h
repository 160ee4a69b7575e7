#pragma once
// The loaded fare table (FareStore) and the displayed position of the route.
// One instance lives for the whole run, owned by the application object
// (board::dataIo()). FareStore is emptied and refilled only by an accepted
// route set and is otherwise only read.
#include "core/StopRecord.h"
#include "platform/VbError.h"

#include <QString>
#include <array>
#include <cstdint>
#include <vector>

class LoadedRoute {
public:
    // Indexed by stop number 1..301; element 0 is unused. Entries beyond the
    // loaded route's record count hold the cleared values.
    std::array<StopRecord, fare::kStops + 1> stops{};

    QString routeText;         // the route number as entered
    int16_t startSection = 0;  // 1..300, also the first fare cell written
    int16_t currentIndex = 0;  // 0-based index of the displayed stop
    int16_t recordCount = 0;   // records of the loaded table; 0 until a route is accepted

    // Writes one field of FareStore[stop]: column 1 the name (text), 2 the
    // ticket number, 3..152 nColumn[column - 2] (numbers). A stop outside
    // 1..301 or a column outside 1..152 raises VbError(9); text for a
    // number column or a number for the name raises VbError(13); a number
    // outside 16 bits raises VbError(6).
    void setStopField(int stop, int column, const QString& value);
    void setStopField(int stop, int column, int value);  // inline below: a route set makes 45 000 calls

    // Every entry back to an empty name, ticket number 0 and columns 0.
    void clearStops();

    // ClearStore, then copies records[0..] into stops 1.. field by field.
    // More than 301 records raise VbError(9) before anything is cleared.
    // The route variables are the caller's (the route set sets them).
    void replaceStops(const std::vector<StopRecord>& records);

private:
    static bool isFieldIndex(int stop, int column)
    {
        return stop >= 1 && stop <= fare::kStops && column >= 1 && column <= fare::kStoreColumns;
    }
    [[noreturn]] static void raiseFieldError(int number);
};

inline void LoadedRoute::setStopField(int stop, int column, int value)
{
    if (!isFieldIndex(stop, column)) [[unlikely]]
        raiseFieldError(vberr::SubscriptOutOfRange);
    if (column == fare::kNameColumn) [[unlikely]]
        raiseFieldError(vberr::TypeMismatch);
    if (value < INT16_MIN || value > INT16_MAX) [[unlikely]]
        raiseFieldError(vberr::Overflow);
    StopRecord& entry = stops[stop];
    if (column == fare::kTicketColumn)
        entry.ticketNo = static_cast<int16_t>(value);
    else
        entry.columns[column - 2] = static_cast<int16_t>(value);
}
