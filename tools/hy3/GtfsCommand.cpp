/*
 * Turns the words after from-gtfs into checked requests and carries them out as one of three jobs:
 * listing a feed, importing one route or importing the whole feed. runFromGtfs parses the words
 * into Options, picks the job by --list and --all, and has that job's options checked before the
 * work starts. The checks go by Options::given, which tells an option left out from one that
 * merely repeats its default. Problems travel up as exceptions, UsageError for the command line
 * and GtfsError from the work itself, and become a message and an exit status in one place.
 */
#include "tools/hy3/GtfsCommand.h"

#include "tools/hy3/GtfsBoardFiles.h"
#include "tools/hy3/GtfsImport.h"
#include "tools/hy3/GtfsListing.h"
#include "tools/hy3/GtfsWholeFeedRun.h"
#include "tools/hy3/Hy3Commands.h"
#include "tools/hy3/OutputFiles.h"

#include <QDir>
#include <QFileInfo>
#include <QSet>
#include <algorithm>
#include <optional>

namespace {

// The command line as typed: values stay text here and are checked and converted later by the
// functions of the chosen job, since what is allowed depends on that job.
struct Options {
    QString feed;
    QString route;
    QString trip;
    QString number;
    QString outDir = QStringLiteral(".");
    QString missingFare;
    QString duplicateFare;
    QString direction;
    QString headsign;
    QString pattern;
    QString date;
    QString departure;
    QString numberFrom;
    bool list = false;
    bool all = false;
    bool english = false;  // the tape also says the next stop in English
    // Holds option names without their values. It catches repeats in parse() and lets the later
    // checks refuse an option that does not fit the job, which the fields alone could not show:
    // outDir is "." with or without -o.
    QSet<QString> given;   // the options on the command line
};

// Ties an option's name to the Options field that receives its value, through a pointer to member,
// so that parse() needs no branch for each option.
struct ValueOption {
    const char* name;
    QString Options::*value;
};

// Shared by parse() and fromGtfsAsksForHelp() through valueOption(), so both agree on which words
// are followed by a value. A new option with a value needs a field in Options and an entry here,
// and a place in the checks of the jobs that do not take it.
constexpr ValueOption kValueOptions[] = {
    {"--route", &Options::route},
    {"--trip", &Options::trip},
    {"--number", &Options::number},
    {"-o", &Options::outDir},
    {"--missing-fare", &Options::missingFare},
    {"--duplicate-fare", &Options::duplicateFare},
    {"--direction", &Options::direction},
    {"--headsign", &Options::headsign},
    {"--pattern", &Options::pattern},
    {"--date", &Options::date},
    {"--departure", &Options::departure},
    {"--number-from", &Options::numberFrom},
};

// The options that choose a trip by what it is.
const char* const kTripChoices[] = {"--direction", "--headsign", "--pattern", "--date", "--departure"};

// The counterpart of ValueOption for options that stand alone: being named sets the bool to true.
struct Flag {
    const char* name;
    bool Options::*value;
};

constexpr Flag kFlags[] = {{"--list", &Options::list}, {"--all", &Options::all}, {"--english", &Options::english}};

// What the from-gtfs options allow beyond refusing.
const QString kMissingFareZero = QStringLiteral("0");
const QString kDuplicateLowest = QStringLiteral("lowest");

// The usage messages and the help text spell this limit out as 99999, so they have to change along
// with it.
constexpr int kHighestRouteNumber = 99999;

// toStdString() gives UTF-8, so names from the feed come out in that encoding whatever the locale
// is.
void print(std::ostream& stream, const QString& text) { stream << text.toStdString(); }

// Thrown by parse() and the option checks, and caught in runFromGtfs, which puts "hy3: " before
// the problem and a pointer to the help after it.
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

// Walks the words once, with options and the feed in any order. Each word is tried as a flag, then
// as an option with a value, and what is left must be the feed. Whether the options fit together
// is not judged here.
Options parse(const QStringList& args)
{
    Options o;
    QStringList positional;
    for (qsizetype i = 0; i < args.size(); ++i) {
        const QString& arg = args.at(i);
        const auto flag = std::find_if(std::begin(kFlags), std::end(kFlags),
                                       [&](const Flag& f) { return arg == QLatin1String(f.name); });
        if (flag != std::end(kFlags)) {
            if (o.given.contains(arg))
                throw UsageError{QStringLiteral("from-gtfs: ") + arg + QStringLiteral(" given twice")};
            o.*(flag->value) = true;
            o.given.insert(arg);
            continue;
        }
        const ValueOption* option = valueOption(arg);
        if (!option) {
            // A lone "-" is not taken for an option; it counts as the feed's name.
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
        // The next word is taken as the value unseen, even when it starts with a dash: "--trip
        // --list" asks for a trip called "--list". Advancing i keeps that word from being read
        // again as an option.
        o.*(option->value) = args.at(++i);
    }
    // Counted after the loop, so that an unknown or repeated option is reported before a missing
    // or surplus feed.
    if (positional.size() != 1)
        throw UsageError{QStringLiteral("from-gtfs takes one feed (a .zip file or a folder), got ") +
                         QString::number(positional.size())};
    o.feed = positional.front();
    return o;
}

// The number of a route as the board enters it: 1 to 99999 in digits.
std::optional<int> boardNumber(const QString& text)
{
    // Only ASCII digits count, where QChar::isDigit() would let digits of other scripts through.
    // Nine characters at most keep the value within a 32-bit int: 999999999 still converts and
    // then fails the range test, while "00012" gives 12.
    const bool digits = !text.isEmpty() && text.size() <= 9 &&
                        std::all_of(text.begin(), text.end(), [](QChar c) { return c >= u'0' && c <= u'9'; });
    const int value = digits ? text.toInt() : 0;
    if (value < 1 || value > kHighestRouteNumber)
        return std::nullopt;
    return value;
}

bool given(const Options& o, const char* option) { return o.given.contains(QLatin1String(option)); }

// The trip choice of the options, checked.
TripFilter tripFilter(const Options& o)
{
    // Fields whose option was not given keep the defaults of TripFilter, so an empty command line
    // choice restricts nothing here.
    TripFilter filter;
    if (given(o, "--direction")) {
        if (o.direction != u"0" && o.direction != u"1")
            throw UsageError{QStringLiteral("from-gtfs: --direction takes 0 or 1")};
        filter.direction = o.direction;
    }
    if (given(o, "--headsign"))
        filter.headsign = o.headsign;
    if (given(o, "--pattern"))
        filter.pattern = o.pattern;
    if (given(o, "--date")) {
        filter.date = gtfsDate(o.date);
        if (!filter.date.isValid())
            throw UsageError{QStringLiteral("from-gtfs: --date takes a date as YYYYMMDD")};
    }
    if (given(o, "--departure")) {
        // The option has hours and minutes only, so seconds are added to get the form that
        // clockSeconds() reads: "8:05" becomes "8:05:00". A negative result marks a time it could
        // not read.
        filter.departure = clockSeconds(o.departure + QStringLiteral(":00"));
        // These tests look at the text as typed, before ":00" was added. indexOf() gives -1
        // without a colon, which is not above 2, hence the separate contains(). "08:05" has its
        // colon at 2 and passes, "108:05" has it at 3 and is refused.
        if (filter.departure < 0 || !o.departure.contains(u':') || o.departure.indexOf(u':') > 2)
            throw UsageError{QStringLiteral("from-gtfs: --departure takes a time as HH:MM")};
    }
    return filter;
}

// The options that apply to every import, checked.
ImportRequest importOptions(const Options& o)
{
    // The option takes a value although one alone is accepted, so that the command line spells out
    // what a missing fare turns into.
    if (given(o, "--missing-fare") && o.missingFare != kMissingFareZero)
        throw UsageError{QStringLiteral("from-gtfs: --missing-fare takes 0 only")};
    if (given(o, "--duplicate-fare") && o.duplicateFare != kDuplicateLowest)
        throw UsageError{QStringLiteral("from-gtfs: --duplicate-fare takes lowest only")};
    // Left out, -o means the current folder, so the text is empty only when an empty value was
    // given.
    if (o.outDir.isEmpty())
        throw UsageError{QStringLiteral("from-gtfs: -o needs a folder")};
    ImportRequest request;
    request.trip = tripFilter(o);
    // Being given is enough to set these two, because the checks above have already refused any
    // value but the accepted one.
    request.missingFareZero = given(o, "--missing-fare");
    request.duplicateLowest = given(o, "--duplicate-fare");
    return request;
}

// Throws for the first of options that was given, in the order of the list. The why text becomes
// the subject of the message, as in "--all takes no --trip".
void refuseOptions(const Options& o, const QStringList& options, const QString& why)
{
    for (const QString& option : options) {
        if (o.given.contains(option))
            throw UsageError{QStringLiteral("from-gtfs: ") + why + QStringLiteral(" takes no ") + option};
    }
}

QStringList tripChoices() { return {std::begin(kTripChoices), std::end(kTripChoices)}; }

// Checks the options of a one-route import and builds its request. The board's number is not part
// of the request; it is only verified here and worked out again by numberOf().
ImportRequest checkImportOptions(const Options& o)
{
    if (o.route.isEmpty())
        throw UsageError{QStringLiteral("from-gtfs needs --route ROUTE_ID or --all (--list shows the routes)")};
    refuseOptions(o, {QStringLiteral("--number-from")}, QStringLiteral("an import of one route"));
    // A trip id already settles the trip, so options that choose one by its properties would have
    // nothing left to choose.
    if (given(o, "--trip"))
        refuseOptions(o, tripChoices(), QStringLiteral("--trip, which names the trip,"));
    if (given(o, "--number") && !boardNumber(o.number))
        throw UsageError{QStringLiteral("from-gtfs: --number takes a route number from 1 to 99999")};
    // numberOf() dereferences the result of boardNumber() without a test and relies on this check
    // and the one before it. It picks between --number and the route id by the same rule, so the
    // two places must stay in step.
    if (!given(o, "--number") && !boardNumber(o.route))
        throw UsageError{
            QStringLiteral("from-gtfs: route id '") + o.route +
            QStringLiteral("' is no route number the board can enter (1 to 99999); give one with --number")};
    ImportRequest request = importOptions(o);
    request.routeId = o.route;
    request.tripId = o.trip;
    return request;
}

// Checks the options of --all. Route, trip and number are refused since each would apply to a
// single board, while the trip choices stay allowed and go into the request through
// importOptions().
WholeFeedRequest checkAllOptions(const Options& o)
{
    refuseOptions(o, {QStringLiteral("--route"), QStringLiteral("--trip"), QStringLiteral("--number")},
                  QStringLiteral("--all"));
    WholeFeedRequest request{importOptions(o)};
    if (given(o, "--number-from")) {
        const std::optional<int> from = boardNumber(o.numberFrom);
        if (!from)
            throw UsageError{QStringLiteral("from-gtfs: --number-from takes a route number from 1 to 99999")};
        // Without --number-from the request keeps its own default start.
        request.numberFrom = *from;
    }
    return request;
}

void checkListOptions(const Options& o)
{
    // The set holds the names actually typed, --list itself among them, so that one has to be let
    // through. Defaults such as the output folder do not show up here. QSet has no fixed order, so
    // with several unfit options any one of them may be named.
    for (const QString& option : o.given) {
        if (option != u"--list" && option != u"--route")
            throw UsageError{QStringLiteral("from-gtfs: --list takes no ") + option};
    }
}

// "12" from "00012": the file names the board looks up.
int numberOf(const Options& o) { return *boardNumber(given(o, "--number") ? o.number : o.route); }

// cleanPath() drops a trailing slash, without which fileName() would be empty for a folder:
// "feeds/city/" gives "city".
QString feedName(const QString& feed) { return QFileInfo(QDir::cleanPath(feed)).fileName(); }

// Needs a route with at least one stop, as it names the first and the last.
QString summary(const ImportedRoute& route, const std::vector<OutputFile>& files)
{
    const QString name = route.route.name.isEmpty() ? QString() : QStringLiteral(" (") + route.route.name + u')';
    QString text = QStringLiteral("route ") + route.route.id + name + QStringLiteral(", trip ") + route.tripId +
                   QStringLiteral(": ") + QString::number(route.stops.size()) + QStringLiteral(" stops, ") +
                   route.stops.front().name + QStringLiteral(" to ") + route.stops.back().name + u'\n';
    // Both bounds at 0 mean that no pair of stops has a fare above 0, which is told in words
    // instead of as "0 to 0".
    text += route.lowestFare == 0 && route.highestFare == 0
                ? QStringLiteral("fares: none\n")
                : QStringLiteral("fares ") + QString::number(route.lowestFare) + QStringLiteral(" to ") +
                      QString::number(route.highestFare) + QStringLiteral(" yen\n");
    QStringList paths;
    for (const OutputFile& f : files)
        paths.append(f.path);
    return text + QStringLiteral("wrote ") + paths.join(QStringLiteral(", ")) + u'\n';
}

// Imports one route and writes its files. The order matters: import and file contents are complete
// before writeAllOrNone() is called, so a refusal by either leaves the output folder as it was.
int importAndWrite(const Options& o, const ImportRequest& request, std::ostream& out, std::ostream& err)
{
    const GtfsFeed feed(o.feed);
    const ImportedRoute route = importRoute(feed, request);
    const BoardFiles board = boardFiles(feed, {o.outDir, numberOf(o), feedName(o.feed), o.english}, route);
    writeAllOrNone(board.files);
    // Warnings go to err and come after the writing, so they are told only for a board whose files
    // were written; a refusal prints its own message alone. Those about the route come before
    // those about its files.
    for (const QString& w : route.warnings + board.warnings)
        print(err, w + u'\n');
    print(out, summary(route, board.files) + board.notes);
    return hy3exit::Ok;
}

// Shows the routes or, with a route id, that route's trips. It writes to out only and leaves the
// file system alone.
int list(const Options& o, std::ostream& out)
{
    const GtfsFeed feed(o.feed);
    print(out, o.route.isEmpty() ? listRoutes(feed) : listTrips(feed, o.route));
    return hy3exit::Ok;
}

}  // namespace

// Has to be asked before runFromGtfs(), whose parse() knows neither word and would report "-h" as
// an unknown option.
bool fromGtfsAsksForHelp(const QStringList& args)
{
    for (qsizetype i = 0; i < args.size(); ++i) {
        // "--route -h" is thus no call for help, while "--list -h" is. If an option lacks its
        // value at the end, i passes the size and the loop simply ends.
        if (valueOption(args.at(i)))
            ++i;  // its value, whatever it is ("-h" may be a route id)
        else if (args.at(i) == u"--help" || args.at(i) == u"-h")
            return true;
    }
    return false;
}

// Chooses the job and turns its failures into an exit status. Any exception other than the two
// caught here passes on to the caller.
int runFromGtfs(const QStringList& args, std::ostream& out, std::ostream& err)
{
    try {
        const Options o = parse(args);
        // Tested before either job is chosen; otherwise --list would win and its own check would
        // complain about --all alone.
        if (o.list && o.all)
            throw UsageError{QStringLiteral("from-gtfs: --list and --all do not go together")};
        if (o.list) {
            checkListOptions(o);
            return list(o, out);
        }
        // The option checks run while the arguments are being built, so wrong usage is reported
        // before the feed is read. The same holds for the import of one route below.
        if (o.all)
            return runWholeFeed({o.feed, o.outDir, checkAllOptions(o), o.english}, out, err);
        return importAndWrite(o, checkImportOptions(o), out, err);
    } catch (const UsageError& e) {
        print(err, QStringLiteral("hy3: ") + e.problem + QStringLiteral("\nTry 'hy3 --help'.\n"));
        return hy3exit::Usage;
    } catch (const GtfsError& e) {
        // The text is printed as it stands, without the "hy3: " prefix and the hint that usage
        // errors get, because the fault lies with the feed or a file and not with the command
        // line.
        print(err, e.text() + u'\n');
        return hy3exit::Invalid;
    }
}

// A fixed text that repeats by hand what the code decides: the accepted values "0" and "lowest",
// the highest route number, the default folder and which options exclude each other. A change to
// the option tables or checks above needs its counterpart here.
QString fromGtfsHelp()
{
    return QStringLiteral("hy3 from-gtfs FEED --route ROUTE_ID [TRIP] [--number N] [--english] [-o DIR]\n"
                          "  makes one trip of a route of a GTFS-JP feed into the board's files in DIR\n"
                          "  (default: the current folder): N.hy3, N.csv (its source, which build turns\n"
                          "  into the same N.hy3), Ntp.csv (broadcast data for the tape) and Ntt.csv\n"
                          "  (the trip's times, for the board's timetable run). FEED is the feed's .zip\n"
                          "  file (its tables at its top or in one folder) or a folder of its .txt\n"
                          "  files; it needs routes.txt, trips.txt, stop_times.txt, stops.txt,\n"
                          "  fare_attributes.txt, fare_rules.txt, and may have translations.txt,\n"
                          "  calendar.txt and calendar_dates.txt. N is the route id when that is a number\n"
                          "  from 1 to 99999; else --number gives it.\n"
                          "hy3 from-gtfs FEED --all [TRIP] [--number-from N] [--english] [-o DIR]\n"
                          "  reads the feed once and writes every route that has trips, each direction\n"
                          "  (direction_id) as a board of its own, and DIR/routes.csv (UTF-8):\n"
                          "    number,route_id,direction_id,trip_id,headsign,name,stops,result,message\n"
                          "  result is imported, warned or refused; message says why. A route id that is\n"
                          "  a number from 1 to 99999 numbers its first board; every other board takes\n"
                          "  the lowest free number from N (default 1000), in the order of routes.txt and\n"
                          "  directions, the same for the same feed. A refused board is listed and not\n"
                          "  written; a summary goes to standard error.\n"
                          "hy3 from-gtfs FEED --list [--route ROUTE_ID]\n"
                          "  lists the routes (id, trips, most stops, name), or the trips of a route with\n"
                          "  their direction, first departure, pattern, headsign and stops.\n"
                          "\n"
                          "TRIP chooses the trip; without it the trip with the most stops is taken (the\n"
                          "lowest trip id among equals):\n"
                          "  --trip TRIP_ID       that trip (one route only, with none of the others)\n"
                          "  --direction 0|1      trips of that direction_id\n"
                          "  --headsign TEXT      trips of that trip_headsign\n"
                          "  --pattern ID         trips of that jp_pattern_id\n"
                          "  --date YYYYMMDD      trips that run on that date by calendar.txt and\n"
                          "                       calendar_dates.txt\n"
                          "  --departure HH:MM    of those, the first leaving its first stop at or after\n"
                          "                       that time\n"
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
                          "reading\" a line); a name the file has already keeps its reading there. A\n"
                          "reading the tape cannot hold gives way to the name, with a warning.\n"
                          "With --english a stop's English name (language en in translations.txt) follows\n"
                          "the Japanese of the lines that announce it: \"次は、本町です。 The next stop is\n"
                          "Honmachi.\" (espeak-ng's English voice speaks it); it tells how many stops had\n"
                          "none.\n"
                          "\n"
                          "Refused, with the file, line and field: a missing file or column, a table that\n"
                          "is no regular file, a record whose field count is not its header's, a column\n"
                          "named twice, an unknown route or trip, a stop without a zone, a name Shift-JIS\n"
                          "cannot hold, a price that does not fit, a damaged zip or a table inflating past\n"
                          "200 MB, more than 100000 routes, a stop pair without a fare and a pair with two\n"
                          "different prices (loop routes have them). Nothing of that board is written\n"
                          "then. Two options accept the last two instead:\n"
                          "  --missing-fare 0         a pair without a fare shows 0 (a dark cell)\n"
                          "  --duplicate-fare lowest  a pair with two prices of the same standing takes\n"
                          "                           the lowest: no passenger is charged more than the\n"
                          "                           feed asks\n"
                          "Both say in a warning how many pairs they touched.\n");
}
