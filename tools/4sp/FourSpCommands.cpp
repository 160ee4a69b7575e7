/*
 * Runs the 4sp commands: run4sp looks at the first word, and check or render does the work and
 * returns the exit status. Both begin with readReporting, which prints what is wrong with the
 * plug-in and yields null when it cannot be used. Results go to the out stream, while errors,
 * warnings and usage messages go to err, so a caller can separate them.
 */
#include "tools/4sp/FourSpCommands.h"

#include "companion/plugin/PluginFile.h"
#include "companion/plugin/TicketRenderer.h"
#include "platform/SafeWrite.h"
#include "platform/Version.h"
#include "tools/4sp/RenderArgs.h"

#include <QBuffer>
#include <QImageWriter>

namespace {

// Holds references only, so both streams must outlive it; run4sp builds one for each run.
struct Io {
    std::ostream& out;
    std::ostream& err;
};

// toStdString gives UTF-8, whatever the locale of the terminal.
void print(std::ostream& stream, const QString& text) { stream << text.toStdString(); }

// Reads the plug-in, printing its errors; null when it is not valid.
std::shared_ptr<const ticket::TicketPlugin> readReporting(Io& io, const QString& path)
{
    // The errors are printed whether or not a plug-in came back; the pointer alone tells the
    // callers whether to go on.
    const ticket::ReadResult result = ticket::readPluginFile(path);
    for (const ticket::PluginError& e : result.errors)
        print(io.err, ticket::formatError(path, e) + u'\n');
    return result.plugin;
}

// Joins the words of the flags that are set, in table order: date and route give "date, route".
// With no flag set it says so in words, so the summary is never blank.
QString printsSummary(const ticket::Prints& prints)
{
    QStringList words;
    const std::pair<bool, const char*> flags[] = {
        {prints.date, "date"}, {prints.time, "time"}, {prints.route, "route"}, {prints.stopName, "stop name"}};
    for (const auto& [yes, word] : flags) {
        if (yes)
            words.append(QString::fromUtf8(word));
    }
    return words.isEmpty() ? QStringLiteral("nothing from the board") : words.join(QStringLiteral(", "));
}

// For two sequential barcodes with routes up to 30 and stops 1 to 99 this gives "2 barcode(s),
// sequential, routes 1 to 30, stops 1 to 99".
QString barcodeSummary(const ticket::TicketPlugin& plugin)
{
    if (!plugin.barcodes)
        return QStringLiteral("no barcodes");
    const ticket::BarcodeScheme& b = *plugin.barcodes;
    return QStringLiteral("%1 barcode(s), %2, routes 1 to %3, stops %4 to %5")
        .arg(b.count)
        .arg(b.mode == ticket::BarcodeMode::Sequential ? QStringLiteral("sequential")
                                                       : QStringLiteral("route+direction"))
        .arg(b.routeMax)
        .arg(b.stopFrom)
        .arg(b.stopTo);
}

int check(Io& io, const QString& path)
{
    const auto plugin = readReporting(io, path);
    if (!plugin)
        return fourspexit::Invalid;
    print(io.out, QStringLiteral("%1: ok: \"%2\", %3 × %4 pixels, %5 element(s); prints %6; %7; %8 company name(s)\n")
                      .arg(path, plugin->name)
                      .arg(plugin->size.width())
                      .arg(plugin->size.height())
                      .arg(plugin->elements.size())
                      .arg(printsSummary(plugin->prints), barcodeSummary(*plugin))
                      .arg(plugin->companies.size()));
    return fourspexit::Ok;
}

// Returns false with the reason in problem, which stays untouched on success.
bool writePng(const QImage& image, const QString& path, QString& problem)
{
    // Encoded in memory, then written whole or not at all.
    QByteArray png;
    QBuffer buffer(&png);
    // A buffer has no file name to take a format from, so the format is named here.
    QImageWriter writer(&buffer, "png");
    buffer.open(QIODevice::WriteOnly);
    if (!writer.write(image)) {
        problem = writer.errorString();
        return false;
    }
    // The result holds a value only on failure. Since encoding has already succeeded, a picture
    // that cannot be encoded never reaches the output path.
    if (const auto failure = safefile::writeFile(path, png)) {
        problem = safefile::reason(*failure, safefile::Language::English);
        return false;
    }
    return true;
}

// An invalid plug-in ends the command before anything is drawn. Problems found while drawing are
// only warnings: the picture is still written and the status stays 0.
int render(Io& io, const RenderArgs& args)
{
    const auto plugin = readReporting(io, args.plugin);
    if (!plugin)
        return fourspexit::Invalid;
    QStringList problems;
    const QImage image = ticket::renderTicket(*plugin, args.values, args.scale, &problems);
    // Both markers are filled by one arg call, so a percent sign in the file name is not taken for
    // a marker.
    for (const QString& p : problems)
        print(io.err, QStringLiteral("%1: warning: not printed: %2\n").arg(args.plugin, p));
    QString problem;
    // A failed write shares status 1 with an invalid plug-in; status 2 is kept for wrong usage.
    if (!writePng(image, args.output, problem)) {
        print(io.err, QStringLiteral("%1: error: cannot write: %2\n").arg(args.output, problem));
        return fourspexit::Invalid;
    }
    print(io.out, QStringLiteral("%1: %2 × %3 pixels\n").arg(args.output).arg(image.width()).arg(image.height()));
    return fourspexit::Ok;
}

// Returns the status so that callers can report and leave in one statement.
int usage(Io& io, const QString& problem)
{
    print(io.err, QStringLiteral("4sp: %1\nTry '4sp --help'.\n").arg(problem));
    return fourspexit::Usage;
}

}  // namespace

// The defaults and the scale range given here restate those set in parseRenderArgs and setOption,
// so change them together.
QString fourSpHelp()
{
    return QStringLiteral(
        "Usage:\n"
        "  4sp check FILE.4sp             tell whether the board accepts a ticket plug-in, and why not\n"
        "  4sp render FILE.4sp [options] -o TICKET.png\n"
        "                                 draw the ticket the board's preview would show\n"
        "  4sp --help                     this text\n"
        "  4sp --version                  the tool's name and version\n"
        "\n"
        "Options of render (the values the board hands to the plug-in):\n"
        "  --stop N       stop number (default 1)\n"
        "  --ticket N     ticket number issued at that stop (default 1)\n"
        "  --route N      route number (default 1)\n"
        "  --name TEXT    stop name (default empty)\n"
        "  --date TEXT    date, as the board passes it: mm-dd-yyyy (the system date)\n"
        "                 or yyyy/mm/dd (a fixed date); default today, mm-dd-yyyy\n"
        "  --time TEXT    time, hh:mm:ss (default now)\n"
        "  --company N    position in the plug-in's company list, 0 for the first;\n"
        "                 -1 (the default) when none is chosen, which draws the first\n"
        "  --scale N      the picture N times the ticket's size, 1 to 4 (default 1)\n"
        "\n"
        "Errors name the line and column of the plug-in file. A barcode whose route\n"
        "or stop lies outside the plug-in's ranges is left out with a warning.\n"
        "docs/ticket-plugins.md describes the format.\n"
        "\n"
        "Exit status: 0 all is well (warnings may be shown), 1 a file that is not a\n"
        "valid plug-in or a picture that cannot be written, 2 wrong usage.\n");
}

int run4sp(const QStringList& args, std::ostream& out, std::ostream& err)
{
    Io io{out, err};
    if (args.isEmpty())
        return usage(io, QStringLiteral("no command given"));
    // Looked for only as the first word, and before the help test, so "--version --help" prints
    // the version.
    if (args.first() == QLatin1String("--version")) {
        print(out, versionLine(QStringLiteral("4sp")));
        return fourspexit::Ok;
    }
    // Help is honoured at any position, so "render --help" shows it instead of complaining about a
    // missing value.
    if (args.contains(QStringLiteral("--help")) || args.contains(QStringLiteral("-h"))) {
        print(out, fourSpHelp());
        return fourspexit::Ok;
    }
    const QString& command = args.first();
    if (command == QLatin1String("check")) {
        // The count includes the command word: "check a.4sp b.4sp" has size 3 and is reported as 2
        // files.
        if (args.size() != 2)
            return usage(io, QStringLiteral("check takes one plug-in file, got %1").arg(args.size() - 1));
        return check(io, args.at(1));
    }
    if (command == QLatin1String("render")) {
        const ParsedRenderArgs parsed = parseRenderArgs(args.mid(1));
        // An empty problem is the parser's sign of success; the arguments must not be used
        // otherwise.
        if (!parsed.problem.isEmpty())
            return usage(io, parsed.problem);
        return render(io, parsed.args);
    }
    return usage(io, QStringLiteral("unknown command '%1'").arg(command));
}
