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

// The file that a first shutdown writes: every control as start-up leaves
// it, the control panel at (panelLeft, panelTop) twips, the display window
// at the top-left, and the built-in shift of 1 in cells 56, 58, 60, 68, 70, 72.
inline QByteArray startUpFile(const char* fixedDate, int32_t panelLeft, int32_t panelTop)
{
    IniBytes f;
    f.text("").text("");                                       // FolderInfo
    f.i16(1).i32(0x00FFFFFF).i32(0x00C0FFC0).i32(0x00C0FFC0);  // PanelInfo
    f.i16(0).i16(0).i16(-1).i16(0).i16(-1).i16(0).i16(-1).i16(0).i16(-1).i16(0);
    f.text("").text("").text("");
    f.i32(0x00808080).i32(0x00969696).i32(0x0072D2F8).repeat16(0, 10);  // FareCellInfo
    f.i32(0x00808080).i32(0x0000FFFF).i16(-1).i16(0);                   // StopNameStripInfo
    f.text("").text("").i16(-1).i16(0).i16(0).i16(-1).text("").i16(0);  // SoundInfo
    f.text("").text("").text("").i16(-1).i16(0).i16(-1).i16(0);
    f.text("").text("").text("").text("");
    f.i16(0).text("").i16(-1).i16(0).i16(0).text(fixedDate);            // TicketInfo
    f.i16(0).i32(1).i32(0).i16(0).i16(0).i32(panelLeft).i32(panelTop);  // ControlPanelInfo
    f.i32(0).i32(0);                                                    // displayPosition
    for (int i = 0; i < 17; ++i)                                        // customColors
        f.i32(0);
    f.i16(72);                                // the cell count
    for (int cell = 1; cell <= 72; ++cell) {  // CellInfo
        const bool shifted = cell >= 56 && cell % 2 == 0 && (cell <= 60 || cell >= 68);
        f.i16(shifted ? 1 : 0).i16(0).i16(0);
    }
    return f.bytes;
}

// Where each section starts in a file whose texts are all empty.
namespace emptyTextOffsets {
constexpr int FolderInfo = 0;
constexpr int PanelInfo = 4;
constexpr int FareCellInfo = 44;
constexpr int StopNameStripInfo = 76;
constexpr int SoundInfo = 88;
constexpr int TicketInfo = 126;
constexpr int CtrlInfo = 138;
constexpr int FormPos = 160;
constexpr int CustColors = 168;
constexpr int CellCount = 236;
constexpr int CellInfo = 238;
constexpr int End = 670;
}  // namespace emptyTextOffsets
