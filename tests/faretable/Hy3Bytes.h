#pragma once
// Builds .hy3 bytes field by field from the file layout, independently of
// any writer of ours, so that a reader mistake cannot cancel itself out.
#include <QByteArray>
#include <QFile>
#include <QString>
#include <cstdint>
#include <map>

class Hy3Bytes {
public:
    Hy3Bytes& u16(uint16_t v)
    {
        bytes.append(static_cast<char>(v & 0xFF));
        bytes.append(static_cast<char>(v >> 8));
        return *this;
    }
    Hy3Bytes& i16(int16_t v) { return u16(static_cast<uint16_t>(v)); }

    // One record: name length, name bytes, ticket number, 150 columns
    // (those not given are 0).
    Hy3Bytes& record(const QByteArray& name, int16_t ticket, const std::map<int, int16_t>& columns = {})
    {
        u16(static_cast<uint16_t>(name.size()));
        bytes.append(name);
        i16(ticket);
        for (int k = 1; k <= 150; ++k) {
            const auto it = columns.find(k);
            i16(it == columns.end() ? 0 : it->second);
        }
        return *this;
    }

    bool writeTo(const QString& path) const
    {
        QFile f(path);
        return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size();
    }

    QByteArray bytes;
};

// A route of count stops named "S<r>", ticket number r, column k = r * 100 + k
// for k = 1..3 and column 150 = -r.
inline Hy3Bytes numberedRoute(int count)
{
    Hy3Bytes f;
    f.i16(static_cast<int16_t>(count));
    for (int r = 1; r <= count; ++r) {
        f.record(QByteArray("S") + QByteArray::number(r), static_cast<int16_t>(r),
                 {{1, static_cast<int16_t>(r * 100 + 1)},
                  {2, static_cast<int16_t>(r * 100 + 2)},
                  {3, static_cast<int16_t>(r * 100 + 3)},
                  {150, static_cast<int16_t>(-r)}});
    }
    return f;
}
