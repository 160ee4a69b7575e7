#include "tools/hy3/GtfsCommand.h"

#include "tools/hy3/BroadcastData.h"
#include "tools/hy3/GtfsEnglish.h"
#include "tools/hy3/GtfsImport.h"
#include "tools/hy3/GtfsListing.h"
#include "tools/hy3/GtfsReadingsCsv.h"
#include "tools/hy3/Hy3Commands.h"
#include "tools/hy3/Hy3Writer.h"
#include "tools/hy3/OutputFiles.h"
#include "tools/hy3/RouteCsv.h"
#include "tools/hy3/TripTimetable.h"

#include <QDir>
#include <QFileInfo>
#include <QSet>
#include <algorithm>
#include <optional>

namespace {

struct Options {
    QString feed;
    QString route;
    QString trip;
    QString number;
    QString outDir = QStringLiteral(".");
    QString missingFare;
    QString duplicateFare;
    bool list = false;
    bool english = false;  // the tape also says the next stop in English
    QSet<QString> given;   // the options on the command line
};

struct ValueOption {
    const char* name;
    QString Options::*value;
};

constexpr ValueOption kValueOptions[] = {
    {"--route", &Options::route},
    {"--trip", &Options::trip},
    {"--number", &Options::number},
    {"-o", &Options::outDir},
    {"--missing-fare", &Options::missingFare},
    {"--duplicate-fare", &Options::duplicateFare},
};

// What the from-gtfs options allow beyond refusing.
const QString kMissingFareZero = QStringLiteral("0");
const QString kDuplicateLowest = QStringLiteral("lowest");

constexpr int kHighestRouteNumber = 99999;

void print(std::ostream& stream, const QString& text) { stream << text.toStdString(); }

struct UsageError {
    QString problem;
};

// The option that takes a value and is named arg, or nullptr.
const ValueOption* valueOption(const QString& arg)
{
    const auto option = std::find_if(std::begin(kValueOptions), std::end(kValueOptions),
                                     [&](const ValueOption& v) { return arg == QLatin1String(v.name); });
    return option == std::end(kValueOptions) ? nullptr : option;
}

Options parse(const QStringList& args)
{
    Options o;
    QStringList positional;
    for (qsizetype i = 0; i < args.size(); ++i) {
        const QString& arg = args.at(i);
        if (arg == u"--list" || arg == u"--english") {
            o.list = o.list || arg == u"--list";
            o.english = o.english || arg == u"--english";
            o.given.insert(arg);
            continue;
        }
        const ValueOption* option = valueOption(arg);
        if (!option) {
            if (arg.startsWith(u'-') && arg.size() > 1)
                throw UsageError{QStringLiteral("from-gtfs: unknown option '") + arg + u'\''};
            positional.append(arg);
            continue;
        }
        if (o.given.contains(arg))
            throw UsageError{QStringLiteral("from-gtfs: ") + arg + QStringLiteral(" given twice")};
        if (i + 1 == args.size())
            throw UsageError{QStringLiteral("from-gtfs: ") + arg + QStringLiteral(" needs a value")};
        o.given.insert(arg);
        o.*(option->value) = args.at(++i);
    }
    if (positional.size() != 1)
        throw UsageError{QStringLiteral("from-gtfs takes one feed (a .zip file or a folder), got ") +
                         QString::number(positional.size())};
    o.feed = positional.front();
    return o;
}

// The number of a route as the board enters it: 1 to 99999 in digits.
std::optional<int> boardNumber(const QString& text)
{
    const bool digits = !text.isEmpty() && text.size() <= 9 &&
                        std::all_of(text.begin(), text.end(), [](QChar c) { return c >= u'0' && c <= u'9'; });
    const int value = digits ? text.toInt() : 0;
    if (value < 1 || value > kHighestRouteNumber)
        return std::nullopt;
    return value;
}

void checkImportOptions(const Options& o)
{
    if (o.route.isEmpty())
        throw UsageError{QStringLiteral("from-gtfs needs --route ROUTE_ID (--list shows the routes)")};
    if (o.given.contains(QStringLiteral("--missing-fare")) && o.missingFare != kMissingFareZero)
        throw UsageError{QStringLiteral("from-gtfs: --missing-fare takes 0 only")};
    if (o.given.contains(QStringLiteral("--duplicate-fare")) && o.duplicateFare != kDuplicateLowest)
        throw UsageError{QStringLiteral("from-gtfs: --duplicate-fare takes lowest only")};
    if (o.given.contains(QStringLiteral("--number")) && !boardNumber(o.number))
        throw UsageError{QStringLiteral("from-gtfs: --number takes a route number from 1 to 99999")};
    if (!o.given.contains(QStringLiteral("--number")) && !boardNumber(o.route))
        throw UsageError{
            QStringLiteral("from-gtfs: route id '") + o.route +
            QStringLiteral("' is no route number the board can enter (1 to 99999); give one with --number")};
}

void checkListOptions(const Options& o)
{
    for (const QString& option : o.given) {
        if (option != u"--list" && option != u"--route")
            throw UsageError{QStringLiteral("from-gtfs: --list takes no ") + option};
    }
}

// "12" from "00012": the file names the board looks up.
QString numberText(const Options& o)
{
    return QString::number(*boardNumber(o.given.contains(QStringLiteral("--number")) ? o.number : o.route));
}

QString oneLine(QString text)
{
    text.replace(u'\r', u' ').replace(u'\n', u' ');
    return text;
}

QString feedName(const QString& feed) { return QFileInfo(QDir::cleanPath(feed)).fileName(); }

std::vector<OutputFile> routeFiles(const Options& o, const ImportedRoute& route, const QStringList& english)
{
    const QDir dir(o.outDir);
    const QString n = numberText(o);
    const QStringList comments = {
        QStringLiteral("route ") + n + QStringLiteral(": ") + oneLine(route.route.name) + QStringLiteral(", trip ") +
            oneLine(route.tripId) + QStringLiteral(" of GTFS route ") + oneLine(route.route.id) +
            QStringLiteral(" in ") + oneLine(feedName(o.feed)),
        QStringLiteral("name, ticket number, fares for tickets 1, 2, ... (hy3 build ") + n + QStringLiteral(".csv ") +
            n + QStringLiteral(".hy3)"),
    };
    return {
        {dir.filePath(n + QStringLiteral(".hy3")), writeHy3(route.stops)},
        {dir.filePath(n + QStringLiteral(".csv")), writeRouteCsv(route.stops, comments).toUtf8()},
        {dir.filePath(n + QStringLiteral("tp.csv")), broadcastData(route.spoken, english)},
    };
}

QString summary(const ImportedRoute& route, const std::vector<OutputFile>& files)
{
    const QString name = route.route.name.isEmpty() ? QString() : QStringLiteral(" (") + route.route.name + u')';
    QString text = QStringLiteral("route ") + route.route.id + name + QStringLiteral(", trip ") + route.tripId +
                   QStringLiteral(": ") + QString::number(route.stops.size()) + QStringLiteral(" stops, ") +
                   route.stops.front().name + QStringLiteral(" to ") + route.stops.back().name + u'\n';
    text += route.lowestFare == 0 && route.highestFare == 0
                ? QStringLiteral("fares: none\n")
                : QStringLiteral("fares ") + QString::number(route.lowestFare) + QStringLiteral(" to ") +
                      QString::number(route.highestFare) + QStringLiteral(" yen\n");
    QStringList paths;
    for (const OutputFile& f : files)
        paths.append(f.path);
    return text + QStringLiteral("wrote ") + paths.join(QStringLiteral(", ")) + u'\n';
}

int importAndWrite(const Options& o, std::ostream& out, std::ostream& err)
{
    const GtfsFeed feed(o.feed);
    ImportRequest request;
    request.routeId = o.route;
    request.tripId = o.trip;
    request.missingFareZero = o.given.contains(QStringLiteral("--missing-fare"));
    request.duplicateLowest = o.given.contains(QStringLiteral("--duplicate-fare"));
    const ImportedRoute route = importRoute(feed, request);
    const std::optional<EnglishNames> english = o.english ? std::optional(englishNames(feed, route)) : std::nullopt;
    std::vector<OutputFile> files = routeFiles(o, route, english ? nextStopLines(*english) : QStringList());
    const TripTimetable timetable =
        tripTimetable(feed, route, QDir(o.outDir).filePath(numberText(o) + QStringLiteral("tt.csv")));
    if (timetable.file)
        files.push_back(*timetable.file);
    const ReadingsUpdate readings = readingsUpdate(QDir(o.outDir), route);
    if (readings.file)
        files.push_back(*readings.file);
    writeAllOrNone(files);
    for (const QString& w :
         route.warnings + QStringList(timetable.warning) + (english ? english->warnings : QStringList()))
        if (!w.isEmpty())
            print(err, w + u'\n');
    print(out, summary(route, files) + readingsSummary(readings) + (english ? englishSummary(*english) : QString()));
    return hy3exit::Ok;
}

int list(const Options& o, std::ostream& out)
{
    const GtfsFeed feed(o.feed);
    print(out, o.route.isEmpty() ? listRoutes(feed) : listTrips(feed, o.route));
    return hy3exit::Ok;
}

}  // namespace

bool fromGtfsAsksForHelp(const QStringList& args)
{
    for (qsizetype i = 0; i < args.size(); ++i) {
        if (valueOption(args.at(i)))
            ++i;  // its value, whatever it is ("-h" may be a route id)
        else if (args.at(i) == u"--help" || args.at(i) == u"-h")
            return true;
    }
    return false;
}

int runFromGtfs(const QStringList& args, std::ostream& out, std::ostream& err)
{
    try {
        const Options o = parse(args);
        if (o.list) {
            checkListOptions(o);
            return list(o, out);
        }
        checkImportOptions(o);
        return importAndWrite(o, out, err);
    } catch (const UsageError& e) {
        print(err, QStringLiteral("hy3: ") + e.problem + QStringLiteral("\nTry 'hy3 --help'.\n"));
        return hy3exit::Usage;
    } catch (const GtfsError& e) {
        print(err, e.text() + u'\n');
        return hy3exit::Invalid;
    }
}

QString fromGtfsHelp()
{
    return QStringLiteral("hy3 from-gtfs FEED --route ROUTE_ID [--trip TRIP_ID] [--number N] [--english]\n"
                          "              [-o DIR]\n"
                          "  makes one trip of a route of a GTFS-JP feed into the board's files in DIR\n"
                          "  (default: the current folder): N.hy3, N.csv (its source, which build turns\n"
                          "  into the same N.hy3), Ntp.csv (broadcast data for the tape) and Ntt.csv\n"
                          "  (the trip's times, for the board's timetable run). FEED is the\n"
                          "  feed's .zip file or a folder of its .txt files; it needs routes.txt,\n"
                          "  trips.txt, stop_times.txt, stops.txt, fare_attributes.txt, fare_rules.txt,\n"
                          "  and may have translations.txt. N is the route id when that is a number\n"
                          "  from 1 to 99999; else --number gives it. Without --trip the trip with the\n"
                          "  most stops is taken (the lowest trip id among equals).\n"
                          "hy3 from-gtfs FEED --list [--route ROUTE_ID]\n"
                          "  lists the routes (id, trips, most stops, name), or the trips of a route.\n"
                          "\n"
                          "Ticket k is issued at stop k of the trip: at stop j, cell k < j holds the fare\n"
                          "from stop k to stop j, and later cells 0 (dark). A trip of more than 72 stops\n"
                          "fills the 72 cells; more than 301 stops are refused. A fare comes from the\n"
                          "rules of fare_rules.txt for the zones (zone_id) of the two stops: the route's\n"
                          "own rules first, then rules without a route; within each, rules naming both\n"
                          "zones, then one, then none (a flat fare, for which stops need no zone). Prices\n"
                          "are whole yen, 0 to 32767. Rules with a contains_id are not used.\n"
                          "The tape's line k says \"次は、<stop k+1>です。\" and steps the board; the last\n"
                          "two announce the terminal. A stop's reading in translations.txt (language\n"
                          "ja-Hrkt, in the older trans_id,lang,translation layout or in the layout with\n"
                          "table_name, field_name, record_id, field_value) is spoken instead of its name,\n"
                          "and added to DIR/readings.csv, the readings file of the tape folder (\"name,\n"
                          "reading\" a line); a name the file has already keeps its reading there.\n"
                          "With --english a stop's English name (language en in translations.txt) follows\n"
                          "the Japanese of the lines that announce it: \"次は、本町です。 The next stop is\n"
                          "Honmachi.\" (espeak-ng's English voice speaks it); it tells how many stops had\n"
                          "none.\n"
                          "\n"
                          "Refused, with the file, line and field: a missing file or column, an unknown\n"
                          "route or trip, a stop without a zone, a name Shift-JIS cannot hold, a price\n"
                          "that does not fit, a damaged zip or a table inflating past 200 MB, a stop\n"
                          "pair without a fare and a pair with two different prices (loop routes have\n"
                          "them). Nothing is written then. Two options accept the last two instead:\n"
                          "  --missing-fare 0         a pair without a fare shows 0 (a dark cell)\n"
                          "  --duplicate-fare lowest  a pair with two prices of the same standing takes\n"
                          "                           the lowest: no passenger is charged more than the\n"
                          "                           feed asks\n"
                          "Both say in a warning how many pairs they touched.\n");
}
