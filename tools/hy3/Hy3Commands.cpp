/*
 * Runs the commands of hy3: it finds the command in a small table, sorts its arguments into file
 * names and an option, checks their number and calls the function that does the work. That
 * function prints results to one stream and errors and warnings to the other, and its return value
 * is the exit status. File names stay bytes as given for reading and writing, and are turned into
 * text for messages. The from-gtfs command leaves this path early, since it reads its own
 * arguments.
 */
#include "tools/hy3/Hy3Commands.h"

#include "platform/SafeWrite.h"
#include "platform/Version.h"
#include "tools/hy3/ByteNamedFiles.h"
#include "tools/hy3/GtfsCommand.h"
#include "tools/hy3/Hy3Diagnose.h"
#include "tools/hy3/Hy3Dump.h"
#include "tools/hy3/Hy3Writer.h"
#include "tools/hy3/RouteCsv.h"

#include <QFile>
#include <QFileInfo>
#include <algorithm>
#include <array>

namespace {

// A route CSV is far smaller; anything bigger is not one.
constexpr qint64 kLargestCsv = 64 * 1024 * 1024;

struct Io {
    std::ostream& out;
    std::ostream& err;
};

void print(std::ostream& stream, const QString& text) { stream << text.toStdString(); }

// Prints errors and warnings alike to the error stream, so that the output stream holds nothing
// but results. Whether the command goes on is for the caller to decide from d.ok().
void report(Io& io, const QString& file, const Diagnostics& d)
{
    for (const QString& e : d.errors)
        print(io.err, QStringLiteral("%1: error: %2\n").arg(file, e));
    for (const QString& w : d.warnings)
        print(io.err, QStringLiteral("%1: warning: %2\n").arg(file, w));
}

// On success the bytes move into text. On failure the reason has been printed here and text is
// left as it was, so the caller has only to return its status.
bool readCsvFile(Io& io, const QByteArray& name, QByteArray& text)
{
    const QString path = bytenamed::shown(name);
    safefile::FileRead read = safefile::readFile(name, kLargestCsv);
    if (!read.failure) {
        text = std::move(read.bytes);
        return true;
    }
    const safefile::FileFailure& failure = *read.failure;
    if (failure.fault == safefile::Fault::TooLarge)
        print(io.err, QStringLiteral("%1: error: larger than 64 MiB; not a route table\n").arg(path));
    else
        print(io.err,
              QStringLiteral("%1: error: cannot %2: %3\n")
                  .arg(path, failure.step == safefile::Step::Read ? QStringLiteral("read") : QStringLiteral("open"),
                       safefile::reason(failure, safefile::Language::English)));
    return false;
}

// Takes the CSV at index 0 and the output at index 1; runHy3 has checked that there are two.
// Nothing is written until the CSV has been read without errors, so a faulty one leaves an
// existing output file as it was.
int build(Io& io, const QList<QByteArray>& args)
{
    const QString csvPath = bytenamed::shown(args.at(0));
    const QString outPath = bytenamed::shown(args.at(1));
    QByteArray text;
    if (!readCsvFile(io, args.at(0), text))
        return hy3exit::Invalid;
    const RouteCsv route = readRouteCsv(text);
    // Reported before the check, so that the warnings of a good CSV are shown as well.
    report(io, csvPath, route.diagnostics);
    if (!route.diagnostics.ok())
        return hy3exit::Invalid;
    const QByteArray bytes = writeHy3(route.stops);
    // Written whole or not at all: a failed build never leaves half a file.
    if (const auto failure = safefile::writeFile(args.at(1), bytes)) {
        print(io.err, QStringLiteral("%1: error: cannot write: %2\n")
                          .arg(outPath, safefile::reason(*failure, safefile::Language::English)));
        return hy3exit::Invalid;
    }
    print(io.out, QStringLiteral("%1: %2 stops, %3 bytes\n")
                      .arg(outPath, QString::number(route.stops.size()), QString::number(bytes.size())));
    return hy3exit::Ok;
}

bool holds(const std::vector<int>& records, int record)
{
    return std::find(records.begin(), records.end(), record) != records.end();
}

// Names that a CSV cannot carry back to the same bytes: bytes that are not
// Shift-JIS (they were decoded as "・"), bytes of a character that Shift-JIS
// writes otherwise (NEC and IBM duplicates, such as 87 90 for ≒, which is
// written 81 E0) and line breaks (a stop is one line).
Diagnostics csvLosses(const Hy3Diagnosis& table)
{
    Diagnostics d;
    // One record can have several losses and the loop goes on after each, so a single run names
    // them all. Index 0 is record 1, the numbering that the two lists of records use.
    for (size_t i = 0; i < table.stops.size(); ++i) {
        const int record = static_cast<int>(i) + 1;
        const QString number = QString::number(record);
        if (holds(table.undecodableNames, record))
            d.errors.append(
                QStringLiteral("record %1: the name is not valid Shift-JIS (CP932); a CSV cannot give back its bytes")
                    .arg(number));
        if (holds(table.oneWayNames, record))
            d.errors.append(
                QStringLiteral("record %1: the name \"%2\" holds a character that Shift-JIS (CP932) writes with "
                               "other bytes (an NEC or IBM duplicate); a CSV cannot give back its bytes")
                    .arg(number, table.stops[i].name));
        if (table.stops[i].name.contains(u'\n'))
            d.errors.append(
                QStringLiteral("record %1: the name holds a line break, which a CSV line cannot").arg(number));
    }
    return d;
}

int dump(Io& io, const QList<QByteArray>& args, bool asCsv)
{
    const QString path = bytenamed::shown(args.at(0));
    const Hy3Diagnosis table = diagnoseHy3(args.at(0));
    if (!table.readable) {
        report(io, path, table.diagnostics);
        return hy3exit::Invalid;
    }
    if (asCsv) {
        // A CSV that builds another file would lose data without a word.
        const Diagnostics losses = csvLosses(table);
        // Checked before the first output, so a refused table leaves no partial CSV in a
        // redirected file.
        if (!losses.ok()) {
            report(io, path, losses);
            return hy3exit::Invalid;
        }
        const QString source = QFileInfo(path).fileName();
        print(io.out, writeRouteCsv(table.stops,
                                    {QStringLiteral("%1: %2 stops").arg(source, QString::number(table.stops.size())),
                                     QStringLiteral("name, ticket number, columns 1..150 (trailing zeros left out)")}));
    } else {
        // Only the warnings are passed on. Errors in a readable table do not keep it from being
        // shown here; check reports them.
        report(io, path, Diagnostics{{}, table.diagnostics.warnings});
        print(io.out, QStringLiteral("%1: %2 stops\n").arg(path, QString::number(table.stops.size())));
        print(io.out, formatTable(table.stops));
    }
    return hy3exit::Ok;
}

int check(Io& io, const QList<QByteArray>& args)
{
    const QString path = bytenamed::shown(args.at(0));
    const Hy3Diagnosis table = diagnoseHy3(args.at(0));
    report(io, path, table.diagnostics);
    if (!table.diagnostics.ok())
        return hy3exit::Invalid;
    // The last stop is the terminal and starts no section, so a table of 3 stops has sections 1 to
    // 2.
    print(io.out, QStringLiteral("%1: ok, %2 stops; sections 1 to %3 can be set\n")
                      .arg(path, QString::number(table.stops.size()), QString::number(table.stops.size() - 1)));
    return hy3exit::Ok;
}

int usage(Io& io, const QString& problem)
{
    print(io.err, QStringLiteral("hy3: %1\nTry 'hy3 --help'.\n").arg(problem));
    return hy3exit::Usage;
}

// Describes what runHy3 accepts for a command, which lets one loop check the arguments of each. An
// argument that starts with two dashes and is not the option is refused.
struct Command {
    const char* name;
    int files;           // positional arguments it takes
    const char* option;  // the one option it accepts, or nullptr
};

// The array takes its size from the rows. A new row also needs its own branch at the end of
// runHy3, where a name other than build or dump goes to check.
constexpr std::array commands{
    Command{"build", 2, nullptr},
    Command{"dump", 1, "--csv"},
    Command{"check", 1, nullptr},
};

// The GTFS import opens its files through Qt, which takes names as text.
QStringList decodedNames(const QList<QByteArray>& args)
{
    // Decodes with Qt's rule for local file names, the one that QFile applies in reverse when it
    // opens a file.
    QStringList names;
    for (const QByteArray& arg : args)
        names.append(QFile::decodeName(arg));
    return names;
}

}  // namespace

QString hy3Help()
{
    // The limits quoted here, such as 301 stops and 150 columns, are plain text and follow no
    // constant, so a change to them must be made here too. The text ends with a line break and one
    // more is added, which sets the from-gtfs help off by an empty line.
    return QStringLiteral("Usage:\n"
                          "  hy3 build ROUTE.csv OUT.hy3   make a fare table file from a CSV\n"
                          "  hy3 dump FILE.hy3 [--csv]     show a fare table (--csv: as a CSV that build reads)\n"
                          "  hy3 check FILE.hy3            tell whether the board accepts a fare table, and why not\n"
                          "  hy3 from-gtfs FEED ...        make routes' files from a GTFS-JP feed (below)\n"
                          "  hy3 --help                    this text\n"
                          "  hy3 --version                 the tool's name and version\n"
                          "\n"
                          "The CSV holds one stop a line, in stop order: the first line is section 1,\n"
                          "the last line the terminal. Each line is\n"
                          "  name, ticket number, column 1, column 2, ..., column 150\n"
                          "Columns 1 to 72 are the board's 72 fare cells: column k is the fare that the\n"
                          "holder of the ticket shown above cell k pays at this stop. Columns 73 to 150\n"
                          "are further data (for example a step-sound selector 1 to 3). Missing or empty\n"
                          "columns are 0. Numbers are whole numbers from -32768 to 32767; at most 301\n"
                          "stops. A field with a comma or a double quote is enclosed in double quotes\n"
                          "(a quote inside is written twice). Blank lines and lines starting with # are\n"
                          "skipped. The text is UTF-8 (a byte-order mark is allowed) or Shift-JIS: text\n"
                          "that is not UTF-8 is read as Shift-JIS, with a warning naming its first such\n"
                          "line. Every name must be writable in Shift-JIS (CP932). A character that\n"
                          "Shift-JIS writes as the bytes of another (〜 as those of ～, ¥ as those of \\,\n"
                          "also ¢ £ ¬ — ‖ ‾ −) is written so, with a warning naming the line, the\n"
                          "character and the name the board will show.\n"
                          "\n"
                          "Example, a route of three stops:\n"
                          "  # name, ticket number, fares for tickets 1, 2, ...\n"
                          "  中央車庫,1\n"
                          "  市役所前,2,170\n"
                          "  \"駅前（終点）\",3,210,170\n"
                          "\n"
                          "dump --csv refuses a table with a name that a CSV cannot give back: bytes that\n"
                          "are not Shift-JIS, bytes of a character that Shift-JIS writes otherwise (the\n"
                          "NEC and IBM duplicates, such as 87 90 for the 81 E0 of \"≒\"), a line break.\n"
                          "Plain dump shows such a table.\n"
                          "check reports bytes after the last record as a warning: the board never reads\n"
                          "them. A table of a single stop is an error for build and check, since no\n"
                          "section can be set on it.\n"
                          "\n"
                          "Exit status: 0 all is well (warnings may be shown), 1 invalid input or a file\n"
                          "that cannot be read or written, 2 wrong usage.\n") +
           u'\n' + fromGtfsHelp();
}

int runHy3(const QList<QByteArray>& args, std::ostream& out, std::ostream& err)
{
    Io io{out, err};
    if (args.isEmpty())
        return usage(io, QStringLiteral("no command given"));
    const QByteArray& name = args.first();
    // Counts as the first argument alone; after build, dump or check it is refused as an unknown
    // option.
    if (name == "--version") {
        print(out, versionLine(QStringLiteral("hy3")));
        return hy3exit::Ok;
    }
    const bool gtfs = name == "from-gtfs";
    // For the commands of the table, --help or -h counts anywhere, even beside wrong arguments,
    // and so is looked for before they are checked. from-gtfs judges its own arguments, passed
    // here without the command name.
    if (gtfs ? fromGtfsAsksForHelp(decodedNames(args.mid(1))) : args.contains("--help") || args.contains("-h")) {
        print(out, hy3Help());
        return hy3exit::Ok;
    }
    // Must come before the table lookup, which does not know from-gtfs and would call it an
    // unknown command.
    if (gtfs)
        return runFromGtfs(decodedNames(args.mid(1)), out, err);
    const QString shownName = bytenamed::shown(name);
    const auto command =
        std::find_if(commands.begin(), commands.end(), [&](const Command& c) { return name == c.name; });
    if (command == commands.end())
        return usage(io, QStringLiteral("unknown command '%1'").arg(shownName));
    // Files and option may come in any order: "dump --csv a.hy3" and "dump a.hy3 --csv" mean the
    // same. An argument with a single dash counts as a file name.
    QList<QByteArray> files;
    bool option = false;
    for (const QByteArray& arg : args.mid(1)) {
        // Tested before the option is set, so the first --csv passes and the second is refused.
        // For a command without an option the null pointer is tested first and never compared.
        if (command->option && arg == command->option && option)
            return usage(io, QStringLiteral("%1: %2 given twice").arg(shownName, QLatin1String(command->option)));
        if (command->option && arg == command->option)
            option = true;
        else if (arg.startsWith("--"))
            return usage(io, QStringLiteral("%1: unknown option '%2'").arg(shownName, bytenamed::shown(arg)));
        else
            files.append(arg);
    }
    // The commands index their list without a check of their own and rely on this one: build with
    // one name stops here, saying that it takes 2 and got 1.
    if (files.size() != command->files)
        return usage(io, QStringLiteral("%1 takes %2 file name(s), got %3")
                             .arg(shownName, QString::number(command->files), QString::number(files.size())));
    if (name == "build")
        return build(io, files);
    if (name == "dump")
        return dump(io, files, option);
    return check(io, files);
}
