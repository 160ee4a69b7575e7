/*
 * Turns the argument list into one command call and an exit status. Help and version are answered
 * first, from the first argument alone; any other first argument is looked up as a command name,
 * and the arguments after it go to that command. A UsageError thrown during the lookup or by the
 * command itself ends in runTape as a message on err and status 2, while other exceptions pass
 * through to the caller.
 */
#include "tools/tape/TapeCommands.h"

#include "platform/Version.h"
#include "tools/tape/CheckCommand.h"
#include "tools/tape/ReadingCommand.h"
#include "tools/tape/SayCommand.h"
#include "tools/tape/TapeOutput.h"

#include <ostream>

namespace {

int runCommand(const QString& command, const QStringList& rest, std::istream& in, std::ostream& out, std::ostream& err)
{
    // Names match exactly, case included, so "Reading" is an unknown command.
    if (command == u"reading")
        return runReading(rest, in, out, err);
    if (command == u"say")
        return runSay(rest, out, err);
    if (command == u"check")
        return runCheck(rest, out, err);
    // Thrown, not printed, so that a wrong name is reported just like a wrong argument inside a
    // command: "tape sing" gives "tape: unknown command 'sing'" and the hint.
    throw UsageError{QStringLiteral("unknown command '") + command + u'\''};
}

}  // namespace

QString tapeHelp()
{
    // The exit statuses in the last line are written out by hand and must be kept in step with
    // tapeexit.
    return QStringLiteral("Usage: tape COMMAND ...\n"
                          "Reads, speaks and checks the lines of the board's announcement tape.\n"
                          "\n"
                          "tape reading [--readings FILE]\n"
                          "  reads lines of text (UTF-8) on standard input and prints for each one\n"
                          "  line: what the board's speech engine speaks for it, its phrases separated\n"
                          "  by a space (Japanese as katakana, a run of English as it is written). The\n"
                          "  readings of the settings folder's readings.csv apply, as in the program,\n"
                          "  and those of FILE (\"表記,読み\" a line) win over them.\n"
                          "tape say TEXT... [-o FILE.wav]\n"
                          "  speaks the text with the board's voice and voice settings, on the sound\n"
                          "  device, or into FILE.wav (mono, 16-bit PCM).\n"
                          "tape check FILE\n"
                          "  reads a broadcast data file (<route>tp.csv, Shift-JIS) as the board does\n"
                          "  and prints each line as \"<n>: step <flag>, sound <flag>: <reading>\", read\n"
                          "  with the settings folder's and the tape folder's readings.csv; a line the\n"
                          "  board refuses is named with its field and the fault instead.\n"
                          "\n"
                          "In a line, a run of English after the Japanese (two words at least, in\n"
                          "ASCII, one with a small letter) is spoken by espeak-ng's English voice:\n"
                          "  次は、本町です。 The next stop is Honmachi.\n"
                          "\n"
                          "  -h, --help     this text\n"
                          "  --version      the version\n"
                          "Exit status: 0 done, 1 input refused or no speech, 2 wrong command line.\n");
}

int runTape(const QStringList& args, std::istream& in, std::ostream& out, std::ostream& err)
{
    // Has to come before the tests below, since front() on an empty list is undefined.
    if (args.isEmpty()) {
        print(err, QStringLiteral("tape: a command is needed\nTry 'tape --help'.\n"));
        return tapeexit::Usage;
    }
    // An option further back is not seen here: in "tape say --help" it is handed to runSay.
    if (args.front() == u"--help" || args.front() == u"-h") {
        print(out, tapeHelp());
        return tapeexit::Ok;
    }
    if (args.front() == u"--version") {
        print(out, versionLine(QStringLiteral("tape")));
        return tapeexit::Ok;
    }
    try {
        // mid(1) gives an empty list when the command stands alone.
        return runCommand(args.front(), args.mid(1), in, out, err);
    } catch (const UsageError& e) {
        // The prefix and the line end are added here, so a problem text carries neither.
        print(err, QStringLiteral("tape: ") + e.problem + QStringLiteral("\nTry 'tape --help'.\n"));
        return tapeexit::Usage;
    }
}
