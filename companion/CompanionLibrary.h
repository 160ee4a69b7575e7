#pragma once
// The companion library: dialogs, the system's name and the ticket plug-in
// host. A plug-in's path and the texts drawn on a ticket cross the plug-in
// host as code page 932 byte strings; a chosen file or folder whose name
// code page 932 cannot hold is refused.
#include "companion/plugin/TicketPlugin.h"

#include <QByteArray>
#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>
#include <array>
#include <cstdint>
#include <optional>

class QWidget;
class QPainter;

// What a ticket plug-in declares, as describePlugin reports it.
struct PluginInfo {
    int previewWidth = 0;
    int previewHeight = 0;
    ticket::Prints prints;
    std::optional<ticket::BarcodeScheme> barcodes;  // none: it prints no barcodes
    int companyCount = 0;
};

// The colour chooser's custom colours; the chooser shows the first 16, the
// settings file keeps all 17.
using CustomColors = std::array<int32_t, 17>;

struct FileFilter {
    QString description;  // "Waveサウンド(*.wav)"
    QString pattern;      // "*.wav"
};

// Splits a NUL-separated filter text (description, NUL, pattern, NUL, ...,
// final NUL) into its pairs.
QList<FileFilter> parseFileFilter(const QString& filter);

// Digit settings dialog: zero mode 0..3, shift 0..digitCount-1, zero fill
// 0..digitCount; may change the three values; 1 when confirmed.
int32_t runDigitSettingsDialog(QWidget* owner, int16_t digitCount, int16_t& zeroMode, int16_t& shift,
                               int16_t& fillZero);
// Version box showing text (CR LF line breaks) until closed.
void runVersionBox(QWidget* owner, const QString& text);
// Date dialog opening on initial (today when that is no date); the
// confirmed date, none when cancelled.
std::optional<QDate> runDateDialog(QWidget* owner, const QDate& initial = {});
// Colour chooser opening on color (0x00BBGGRR); keeps the custom colours in
// table whatever the result; the chosen colour, none when cancelled.
std::optional<int32_t> runColorDialog(QWidget* owner, int32_t color, CustomColors& table);
// File chooser for one file; the chosen path as code page 932 holds it,
// empty when cancelled or refused.
QString runFileDialog(QWidget* owner, const QList<FileFilter>& filters, const QString& title);
// Folder chooser; the chosen folder as for runFileDialog.
QString runFolderDialog(QWidget* owner, const QString& prompt);
// The name of the running operating system.
QString operatingSystemName();

// Ticket plug-in host. Every call answers nothing (or false) for a path
// that names no valid plug-in.
std::optional<PluginInfo> describePlugin(const QByteArray& path);
// The plug-in's notes and its company names.
std::optional<QString> pluginNotes(const QByteArray& path);
std::optional<QStringList> pluginCompanies(const QByteArray& path);
// Draws the ticket with the painter (which must be active); company is the
// position in the company list, -1 for none. True when it was drawn.
bool drawPluginTicket(const QByteArray& path, QPainter& painter, const QByteArray& stopName, const QByteArray& date,
                      const QByteArray& time, int32_t routeNo, int ticketNo, int stopNo, int company);
