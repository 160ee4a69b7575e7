#pragma once
// The companion library: dialogs, byte-string functions, the system's name
// and the ticket plug-in host, called by the board with the library's own
// function names and argument order. Texts cross this boundary as code page
// 932 byte strings; a window handle is the widget itself.
#include <QByteArray>
#include <array>
#include <cstdint>

class QWidget;
class QPainter;

using HWND = QWidget*;
using HDC = QPainter*;

// The date record filled by Call_dlg111 (the layout of a date-and-time
// record: year, month, day of week, day, hour, minute, second, ms).
struct DateRecord {
    int16_t wYear = 0;
    int16_t wMonth = 0;
    int16_t wDayOfWeek = 0;
    int16_t wDay = 0;
    int16_t wHour = 0;
    int16_t wMinute = 0;
    int16_t wSecond = 0;
    int16_t wMilliseconds = 0;
};

// The plug-in description filled by ZT4_GetPlgInfo.
struct PlgInfo {
    int32_t lReserved = 0;
    int32_t lPrevWidth = 0;
    int32_t lPrevHeight = 0;
    int32_t lCanDate = 0;
    int32_t lCanTime = 0;
    int32_t lCanRouteNo = 0;
    int32_t lCanStopName = 0;
    int32_t lCanBarcode = 0;
    int32_t lBarcodeCount = 0;
    int32_t lRouteMax = 0;
    int32_t lBarcodeMode = 0;
    int32_t lStopFrom = 0;
    int32_t lStopTo = 0;
    int32_t lCorpCount = 0;
};

using CustomColors = std::array<int32_t, 17>;

// Digit settings dialog: zero mode 0..3, shift 0..keta-1, zero fill
// 0..keta; may change the three values; 1 when confirmed.
int32_t Call_dlg100(HWND owner, int16_t keta, int16_t& zeroMode, int16_t& shift, int16_t& fillZero);
// Version box showing text (CR LF line breaks) until closed.
int32_t Call_dlg110(HWND owner, int32_t kind, const QByteArray& text);
// Date dialog; nonzero when a date was confirmed into the record.
int32_t Call_dlg111(HWND owner, DateRecord& date);
// Colour chooser on color (0x00BBGGRR, in and out); keeps the custom
// colours in table; nonzero when a colour was chosen.
int32_t Zt3ChooseColor(HWND owner, int32_t& color, CustomColors& table);
// File chooser for one file; filter is description/pattern pairs, each part
// ended by NUL, one more NUL at the end. Empty when cancelled.
QByteArray Zt3FileDlg(HWND owner, int32_t flags, const QByteArray& filter, const QByteArray& initialFile,
                      const QByteArray& title);
// Folder chooser; empty when cancelled.
QByteArray Zt3FolderDlg(HWND owner, const QByteArray& prompt);
// The name of the running operating system.
QByteArray GetOsInfo();
// Length in bytes; bytes from a 1-based position (fewer or none past the end).
int32_t LenB_ASCII(const QByteArray& text);
QByteArray MidB_ASCII(const QByteArray& text, int32_t start, int32_t count);

// Ticket plug-in host.
int32_t ZT4_GetPlgInfo(const QByteArray& path, PlgInfo& info);
int32_t ZT4_SetPlgComment(const QByteArray& path, HWND textBox);
int32_t ZT4_SetCorpAddList(const QByteArray& path, HWND comboBox);
int32_t ZT4_DrawSeiriken(const QByteArray& path, HDC dc, QByteArray& stopName, QByteArray& date, const QByteArray& time,
                         int32_t routeNo, int16_t ticketNo, int16_t stopNo, int16_t corp);
