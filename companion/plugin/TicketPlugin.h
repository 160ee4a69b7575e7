#pragma once
// A ticket plug-in as read from its .4sp file: what it reports to the board,
// its notes and company names, and the drawing elements of the ticket, in
// ticket pixels with the origin at the top left. docs/ticket-plugins.md
// describes the file.
#include <QColor>
#include <QImage>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <QString>
#include <QStringList>
#include <optional>
#include <variant>
#include <vector>

namespace ticket {

// Values a text element can print.
enum class Field { StopName, Date, Time, Route, TicketNo, StopNo, Company };

// Values a barcode's data can be built from; Code is the number that the
// barcode mode makes of the route and the stop.
enum class DataField { Code, Route, Direction, StopNo, TicketNo, Company };

enum class Symbology { Code128, Itf, Nw7, Code39 };

// How the barcodes number the routes: one sequence, or the route number
// with a return-trip flag.
enum class BarcodeMode { Sequential = 1, RouteDirection = 2 };

enum class Face { Gothic, Mincho };
enum class Align { Left, Center, Right };
enum class VAlign { Top, Middle, Bottom };
enum class LineStyle { Solid, Dash, Dot };

// How a date is printed. The board hands over mm-dd-yyyy or yyyy/mm/dd;
// a text in neither form is printed as given.
enum class DateForm { AsGiven, Slashed, Dotted, Kanji, MonthDay };
enum class TimeForm { AsGiven, HourMinute };

// A number written in at least digits places, filled with zeros or blanks.
struct NumberForm {
    int digits = 0;
    bool zeroFill = true;
};

struct Text {
    QRect box;
    std::optional<Field> field;  // none: the fixed text
    QString text;                // the fixed text
    QString prefix;              // around a field's value
    QString suffix;
    NumberForm number;
    bool fullWidth = false;  // a field's digits as ０..９
    DateForm dateForm = DateForm::AsGiven;
    TimeForm timeForm = TimeForm::AsGiven;
    Face face = Face::Gothic;
    int size = 12;  // pixel height of the face
    bool bold = false;
    Align align = Align::Left;
    VAlign valign = VAlign::Middle;
    QColor colour = Qt::black;
    std::optional<QColor> background;
    int border = 0;   // frame line width around the box
    int spacing = 0;  // extra pixels between characters
};

struct Line {
    QPoint from;
    QPoint to;
    int width = 1;
    QColor colour = Qt::black;
    LineStyle style = LineStyle::Solid;
};

struct Rect {
    QRect box;
    int width = 1;  // outline; 0 for none
    QColor colour = Qt::black;
    std::optional<QColor> fill;
    int radius = 0;
};

// One piece of a barcode's data: a field at a fixed width, or literal text.
struct DataPart {
    std::optional<DataField> field;
    int digits = 0;
    QString literal;
};

struct Barcode {
    QRect box;
    Symbology symbology = Symbology::Code128;
    int module = 2;  // narrow bar width in pixels
    std::vector<DataPart> data;
    int rotate = 0;        // 0, 90, 180 or 270 degrees clockwise
    bool caption = false;  // the data printed under the bars
    QChar start = u'A';    // NW-7 start and stop characters
    QChar stop = u'A';
};

struct Picture {
    QRect box;
    QString file;  // relative to the plug-in's folder
    QImage image;
};

using Shape = std::variant<Text, Line, Rect, Barcode, Picture>;

struct Element {
    Shape shape;
    std::vector<int> companies;  // positions it is drawn for; empty: all
    int line = 0;                // where it stands in the file
    int column = 0;
};

struct BarcodeScheme {
    BarcodeMode mode = BarcodeMode::Sequential;
    int count = 0;
    int routeMax = 0;
    int stopFrom = 0;
    int stopTo = 0;
    int returnOffset = 0;  // route+direction: routes above it are return trips
};

// What the ticket prints, as reported to the board.
struct Prints {
    bool date = false;
    bool time = false;
    bool route = false;
    bool stopName = false;
};

struct TicketPlugin {
    QString name;
    QString notes;
    QSize size;
    QColor paper = Qt::white;
    Prints prints;
    QStringList companies;
    std::optional<BarcodeScheme> barcodes;
    std::vector<Element> elements;
};

// The values one ticket is drawn for.
struct TicketValues {
    QString stopName;
    QString date;
    QString time;
    int32_t route = 0;
    int ticketNo = 0;
    int stopNo = 0;
    int company = -1;  // position in the company list; -1 when none is chosen
};

// The company position elements are chosen for: the one asked for, or the
// first when none (or one past the list) is asked for.
int effectiveCompany(const TicketPlugin& plugin, int company);

// Whether an element is drawn for that company position.
bool drawnFor(const Element& element, int company);

}  // namespace ticket
