#pragma once
// The bytes of the settings file <program>.in4: the sections of
// SettingsRecord in the order they are declared, fields in declaration
// order, with nothing between them and nothing after the last one. No
// header, signature or version field.
//
//   int16, int32  little-endian, signed
//   text          uint16 byte count n, then n bytes of code page 932, no terminator
//
// Each section has a name of its own in the file's error messages, given
// here in parentheses where it differs from the record's.
//
//   section                              bytes with every text empty
//   folderInfo                             4   2 texts
//   panelInfo                             40   34 bytes of numbers, then 3 texts
//   fareCellInfo ("DegitInfo")            32
//   stopNameStripInfo ("ChimeiInfo")      12
//   soundInfo                             38   10 texts among 9 int16
//   ticketInfo ("SeirikenInfo")           12   2 texts
//   controlPanelInfo ("CtrlInfo")         22
//   displayPosition ("FormPos")            8
//   customColors ("CustColors")           68   17 x int32
//   the cell count ("nCellCount")          2   int16, written as 72, skipped when read
//   cellInfo ("CellInfo")                432   72 x (shift, zeroMode, fillZero), int16 each
//                                        ---
//                                        670   plus the byte count of every text
#include "settings/SettingsRecord.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

namespace ini {
constexpr qint64 kEmptyTextsBytes = 670;
constexpr int kTexts = 17;
constexpr int kMaxTextBytes = 0xFFFF;
// No valid file is longer: a longer one is refused before it is read.
constexpr qint64 kLargestFileBytes = kEmptyTextsBytes + qint64{kTexts} * kMaxTextBytes;
constexpr int16_t kCellCount = kFareCells;

// The file's bytes for record. A text is written in code page 932 with "?"
// for a character that page cannot hold. A text of more than 65535 bytes
// raises VbError(6), naming the field.
QByteArray encodeSettings(const SettingsRecord& record);

// VbError(321) naming fileName when a file of size bytes is longer than
// any valid settings file.
void checkSettingsSize(qint64 size, const QString& fileName);

// The record that bytes hold, whole, or VbError: 62 when the bytes end
// before the last field or a text's length runs past the end (the
// description names fileName, the section, the field and the offset), 321
// as checkSettingsSize says or for a text that is not valid code page 932
// (it could not be saved back as it is; named likewise). Bytes after the
// last field are ignored.
SettingsRecord decodeSettings(QByteArrayView bytes, const QString& fileName);
}  // namespace ini
