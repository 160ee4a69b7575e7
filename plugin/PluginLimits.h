#pragma once
// Bounds on everything a plug-in file may ask for. A ticket is a slip of
// paper a few centimetres long; nothing in a sane plug-in comes near these,
// and they keep a hostile file from costing much time or memory.
#include <QtGlobal>

namespace ticket::limits {

constexpr qint64 kFileBytes = 256 * 1024;
constexpr int kFormat = 1;  // the format version this reader knows

constexpr int kMinTicketSide = 16;
constexpr int kMaxTicketSide = 1000;

constexpr int kElements = 200;
constexpr int kCompanies = 16;
constexpr int kNameChars = 100;  // the plug-in's name, a company name
constexpr int kTextChars = 100;  // a fixed text, a prefix or suffix
constexpr int kNotesChars = 4000;

constexpr int kMinFontSize = 6;
constexpr int kMaxFontSize = 400;
constexpr int kMaxLineWidth = 20;
constexpr int kMaxRadius = 100;
constexpr int kMaxSpacing = 50;
constexpr int kMaxDigits = 10;

constexpr int kMaxRoute = 99999;  // the board's route entry has five digits
constexpr int kMaxStop = 999;
constexpr int kMaxModule = 8;
constexpr int kDataParts = 8;
constexpr int kDataChars = 40;     // encoded characters of one barcode
constexpr int kQuietModules = 10;  // white space each side of the bars

constexpr qint64 kPictureBytes = 4 * 1024 * 1024;
constexpr int kMaxPictureSide = kMaxTicketSide;
constexpr qint64 kPicturePixels = 2 * kMaxPictureSide * kMaxPictureSide;  // all pictures of a plug-in

constexpr int kReportedErrors = 50;  // a reader stops collecting after these

}  // namespace ticket::limits
