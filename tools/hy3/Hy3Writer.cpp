/*
 * Packs the stops into a byte array in memory. A stop that does not fit throws, so a caller never
 * receives a partial table.
 */
#include "tools/hy3/Hy3Writer.h"

#include "core/FareTableFile.h"
#include "platform/Cp932.h"

#include <QtEndian>
#include <stdexcept>

namespace {
void append16(QByteArray& out, uint16_t v)
{
    char bytes[2];
    qToLittleEndian<quint16>(v, bytes);
    out.append(bytes, 2);
}
}  // namespace

QByteArray writeHy3(const std::vector<StopRecord>& stops)
{
    if (stops.size() > static_cast<size_t>(fare::kStops))
        throw std::invalid_argument("more than 301 stops");
    QByteArray out;
    out.reserve(fare::kCountBytes + static_cast<qsizetype>(stops.size()) * (fare::kFixedRecordBytes + 32));
    append16(out, static_cast<uint16_t>(stops.size()));
    for (const StopRecord& stop : stops) {
        bool ok = false;
        const QByteArray name = cp932::encode(stop.name, &ok);
        // The length field counts encoded bytes, not characters. A larger size would wrap in the
        // 16-bit cast below, and a reader would lose its place in everything after it.
        if (!ok || name.size() > 0xFFFF)
            throw std::invalid_argument("a stop name that the file cannot hold");
        append16(out, static_cast<uint16_t>(name.size()));
        out.append(name);
        // The cast keeps the bit pattern: -1 is stored as FF FF.
        append16(out, static_cast<uint16_t>(stop.ticketNo));
        for (const int16_t column : stop.columns)
            append16(out, static_cast<uint16_t>(column));
    }
    return out;
}
