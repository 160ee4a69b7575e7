#pragma once
// Builds settings-file bytes field by field from the file layout,
// independently of the codec, so that a codec mistake cannot cancel itself
// out.
#include "platform/Cp932.h"

#include <QByteArray>
#include <QString>
#include <cstdint>

class IniBytes {
public:
    IniBytes& i16(int16_t v) { return le(static_cast<uint16_t>(v), 2); }
    IniBytes& i32(int32_t v) { return le(static_cast<uint32_t>(v), 4); }
    IniBytes& text(const char* utf8)
    {
        const QByteArray b = cp932::encode(QString::fromUtf8(utf8));
        le(static_cast<uint32_t>(b.size()), 2);
        bytes.append(b);
        return *this;
    }
    IniBytes& repeat16(int16_t v, int n)
    {
        for (int i = 0; i < n; ++i)
            i16(v);
        return *this;
    }

    QByteArray bytes;

private:
    IniBytes& le(uint32_t v, int width)
    {
        for (int i = 0; i < width; ++i)
            bytes.append(static_cast<char>((v >> (8 * i)) & 0xFF));
        return *this;
    }
};

// Where each section starts in a file whose texts are all empty.
namespace emptyTextOffsets {
constexpr int FolderInfo = 0;
constexpr int PanelInfo = 4;
constexpr int DegitInfo = 44;
constexpr int ChimeiInfo = 76;
constexpr int SoundInfo = 88;
constexpr int SeirikenInfo = 126;
constexpr int CtrlInfo = 138;
constexpr int FormPos = 160;
constexpr int CustColors = 168;
constexpr int CellCount = 236;
constexpr int CellInfo = 238;
constexpr int End = 670;
}  // namespace emptyTextOffsets
