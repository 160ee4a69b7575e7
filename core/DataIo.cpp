#include "core/DataIo.h"

#include "platform/VbError.h"

#include <limits>

namespace {
void checkIndex(int stop, int column)
{
    if (stop < 1 || stop > fare::kStops || column < 1 || column > fare::kStoreColumns)
        throw VbError(vberr::SubscriptOutOfRange);
}
}  // namespace

void DataIo::SetStoreItem(int stop, int column, const QString& value)
{
    checkIndex(stop, column);
    if (column != fare::kNameColumn)
        throw VbError(vberr::TypeMismatch);
    FareStore[stop].strStopName = value;
}

void DataIo::SetStoreItem(int stop, int column, int value)
{
    checkIndex(stop, column);
    if (column == fare::kNameColumn)
        throw VbError(vberr::TypeMismatch);
    if (value < std::numeric_limits<int16_t>::min() || value > std::numeric_limits<int16_t>::max())
        throw VbError(vberr::Overflow);
    StopRecord& entry = FareStore[stop];
    const auto v = static_cast<int16_t>(value);
    if (column == fare::kTicketColumn)
        entry.nTicketNo = v;
    else
        entry.nColumn[column - 2] = v;
}

void DataIo::ClearStore()
{
    for (StopRecord& entry : FareStore)
        entry = StopRecord{};
}

void DataIo::StoreRecords(const std::vector<StopRecord>& records)
{
    if (records.size() > static_cast<size_t>(fare::kStops))
        throw VbError(vberr::SubscriptOutOfRange);
    ClearStore();
    int stop = 0;
    for (const StopRecord& record : records) {
        ++stop;
        SetStoreItem(stop, fare::kNameColumn, record.strStopName);
        SetStoreItem(stop, fare::kTicketColumn, int{record.nTicketNo});
        for (int c = fare::kFirstDataColumn; c <= fare::kStoreColumns; ++c)
            SetStoreItem(stop, c, int{record.nColumn[c - 2]});
    }
}
