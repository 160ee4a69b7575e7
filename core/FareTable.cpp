/*
 * Fills and empties the fare table. replaceStops checks the size, clears the old stops and then
 * sends each field through setStopField, so the index and type checks there cover a whole route
 * too.
 */
#include "core/FareTable.h"

void FareTable::setStopField(int stop, int column, const QString& value)
{
    if (!isFieldIndex(stop, column))
        raiseFieldError(vberr::SubscriptOutOfRange);
    if (column != fare::kNameColumn)
        raiseFieldError(vberr::TypeMismatch);
    stops[stop - 1].name = value;
}

void FareTable::raiseFieldError(int number) { throw VbError(number); }

void FareTable::clearStops()
{
    for (StopRecord& entry : stops)
        entry = StopRecord{};
}

void FareTable::replaceStops(const std::vector<StopRecord>& records)
{
    if (records.size() > static_cast<size_t>(fare::kStops))
        raiseFieldError(vberr::SubscriptOutOfRange);
    clearStops();
    int stop = 0;
    for (const StopRecord& record : records) {
        ++stop;
        setStopField(stop, fare::kNameColumn, record.name);
        setStopField(stop, fare::kTicketColumn, int{record.ticketNo});
        // Field numbers are shifted to array indexes: field 3 takes columns[0] and field 152 takes
        // columns[149].
        for (int c = fare::kFirstDataColumn; c <= fare::kStoreColumns; ++c)
            setStopField(stop, c, int{record.columns[c - fare::kFirstDataColumn]});
    }
}
