/*
 * Fills the fare table through checked field writes. StoreRecords empties the table first and then
 * sets each stop field by field, so a short route leaves nothing of a longer earlier one behind
 * it.
 */
#include "core/DataIo.h"

void DataIo::SetStoreItem(int stop, int column, const QString& value)
{
    if (!isStoreIndex(stop, column))
        raiseStoreError(vberr::SubscriptOutOfRange);
    if (column != fare::kNameColumn)
        raiseStoreError(vberr::TypeMismatch);
    FareStore[stop].strStopName = value;
}

void DataIo::raiseStoreError(int number) { throw VbError(number); }

void DataIo::ClearStore()
{
    for (StopRecord& entry : FareStore)
        entry = StopRecord{};
}

void DataIo::StoreRecords(const std::vector<StopRecord>& records)
{
    if (records.size() > static_cast<size_t>(fare::kStops))
        raiseStoreError(vberr::SubscriptOutOfRange);
    ClearStore();
    int stop = 0;
    for (const StopRecord& record : records) {
        ++stop;
        SetStoreItem(stop, fare::kNameColumn, record.strStopName);
        SetStoreItem(stop, fare::kTicketColumn, int{record.nTicketNo});
        // Undoes the shift that SetStoreItem applies: c = 3 reads nColumn[1] and is stored in
        // nColumn[1].
        for (int c = fare::kFirstDataColumn; c <= fare::kStoreColumns; ++c)
            SetStoreItem(stop, c, int{record.nColumn[c - 2]});
    }
}
