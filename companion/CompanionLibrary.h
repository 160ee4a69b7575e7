#pragma once
// The companion library: dialogs, byte-string functions, the system's name
// and the ticket plug-in host, called by the board with the library's own
// function names and argument order. Texts cross this boundary as code page
// 932 byte strings; a window handle is the widget itself.
#include "companion/plugin/TicketPlugin.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <array>
#include <cstdint>
#include <optional>

class QWidget;
class QPainter;

using HWND = QWidget*;
using HDC = QPainter*;

// The date record filled by Call_dlg111 (the layout of a date-and-time
// record: year, month, day of week, day, hour, minute, second, ms).
struct DateRecord {
    int16_t year = 0;
    int16_t month = 0;
    int16_t dayOfWeek = 0;
    int16_t day = 0;
    int16_t hour = 0;
    int16_t minute = 0;
    int16_t second = 0;
    int16_t milliseconds = 0;
};

// What a ticket plug-in declares, as describePlugin reports it.
struct PluginInfo {
    int previewWidth = 0;
    int previewHeight = 0;
    ticket::Prints prints;
    std::optional<ticket::BarcodeScheme> barcodes;  // none: it prints no barcodes
    int companyCount = 0;
};

using CustomColors = std::array<int32_t, 17>;

// Digit settings dialog: zero mode 0..3, shift 0..keta-1, zero fill
// 0..keta; may change the three values; 1 when confirmed.
int32_t runDigitSettingsDialog(HWND owner, int16_t keta, int16_t& zeroMode, int16_t& shift, int16_t& fillZero);
// Version box showing text (CR LF line breaks) until closed.
int32_t runVersionBox(HWND owner, int32_t kind, const QByteArray& text);
// Date dialog; nonzero when a date was confirmed into the record.
int32_t runDateDialog(HWND owner, DateRecord& date);
// Colour chooser on color (0x00BBGGRR, in and out); keeps the custom
// colours in table; nonzero when a colour was chosen.
int32_t runColorDialog(HWND owner, int32_t& color, CustomColors& table);
// File chooser for one file; filter is description/pattern pairs, each part
// ended by NUL, one more NUL at the end. Empty when cancelled.
QByteArray runFileDialog(HWND owner, int32_t flags, const QByteArray& filter, const QByteArray& initialFile,
                         const QByteArray& title);
// Folder chooser; empty when cancelled.
QByteArray runFolderDialog(HWND owner, const QByteArray& prompt);
// The name of the running operating system.
QByteArray operatingSystemName();
// Length in bytes; bytes from a 1-based position (fewer or none past the end).
int32_t byteLength(const QByteArray& text);
QByteArray bytesFrom(const QByteArray& text, int32_t start, int32_t count);

// Ticket plug-in host. Every call answers nothing (or false) for a path
// that names no valid plug-in.
std::optional<PluginInfo> describePlugin(const QByteArray& path);
// The plug-in's notes and its company names.
std::optional<QString> pluginNotes(const QByteArray& path);
std::optional<QStringList> pluginCompanies(const QByteArray& path);
// Draws the ticket with the painter (which must be active); corp is the
// position in the company list, -1 for none. True when it was drawn.
bool drawPluginTicket(const QByteArray& path, QPainter& painter, const QByteArray& stopName, const QByteArray& date,
                      const QByteArray& time, int32_t routeNo, int16_t ticketNo, int16_t stopNo, int16_t corp);
