// The fare board simulator: answers its command line, then starts the board
// and runs until the control panel ends it.
#include "app/BenchControl.h"
#include "app/CommandLine.h"
#include "app/GtfsStart.h"
#include "app/RunRequestApply.h"
#include "core/BoardApp.h"
#include "core/Lifecycle.h"
#include "panel/ControlPanel.h"
#include "platform/Files.h"
#include "platform/FontConfigPreload.h"
#include "platform/Fonts.h"
#include "platform/ImageFormatPreload.h"
#include "platform/QtTranslations.h"
#include "remote/BoardService.h"
#include "remote/SendCommand.h"

#include <QApplication>
#include <QDBusConnection>
#include <QFileInfo>
#include <cstdio>
#include <future>
#include <malloc.h>

namespace {

QStringList argumentsOf(int argc, char** argv)
{
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    return arguments;
}

// Prints the help, the version or a refusal; stdout for what was asked for,
// stderr for a refusal.
int answer(const ParsedCommandLine& parsed)
{
    std::FILE* stream = parsed.action == ParsedCommandLine::Action::Refuse ? stderr : stdout;
    std::fputs(parsed.text.toLocal8Bit().constData(), stream);
    return parsed.exitCode();
}

void printLine(const QString& program, const QString& text)
{
    std::fputs(QStringLiteral("%1: %2\n").arg(program, text).toLocal8Bit().constData(), stderr);
}

// The route of --gtfs is imported before any window is asked for, so a
// refused one ends the run with its reason and status 1, display or not.
bool importGtfsRoute(const QString& program, RunRequest& request)
{
    const GtfsStartResult result = importGtfsStart(request);
    for (const QString& warning : result.warnings)
        printLine(program, warning);
    if (result.fault.isEmpty())
        return true;
    printLine(program, result.fault);
    return false;
}

// Prints a call's outcome (a refusal to stderr) and gives its exit code.
int report(const remote::CallOutcome& outcome)
{
    std::FILE* stream = outcome.exitCode == 0 ? stdout : stderr;
    QString text = outcome.text;
    if (!text.isEmpty() && !text.endsWith(u'\n'))
        text += u'\n';
    std::fputs(text.toLocal8Bit().constData(), stream);
    return outcome.exitCode;
}

// "--send COMMAND [ARGS]": a client, with no window.
int send(int argc, char** argv, const QStringList& command)
{
    QCoreApplication qt(argc, argv);
    return report(remote::sendCommand(files::programBaseName(), command));
}

// The name of the board on the bus: this board's own, or with
// --new-instance another base name (and so another settings file) of its
// own.
remote::Claim claimName(const RunRequest& request)
{
    if (!request.newInstance)
        return remote::claimBoardName(files::programBaseName());
    const QString name = remote::claimNewInstanceName(files::programBaseName());
    files::setProgramBaseName(name);
    return QDBusConnection::sessionBus().isConnected() ? remote::Claim::Claimed : remote::Claim::NoBus;
}

// A command line handed over by a later start of this board.
QString applyHandedOver(const QStringList& arguments)
{
    const ParsedCommandLine parsed = parseCommandLine(arguments);
    if (parsed.action == ParsedCommandLine::Action::Refuse)
        return parsed.text.trimmed();
    if (parsed.action != ParsedCommandLine::Action::Run)
        return {};
    RunRequest request = parsed.request;
    if (request.gtfs) {
        const GtfsStartResult imported = importGtfsStart(request);
        if (!imported.fault.isEmpty())
            return imported.fault;
    }
    applyRunRequest(request);
    QWidget& panel = board::panel().panelWindow();
    panel.raise();
    panel.activateWindow();
    return {};
}

}  // namespace

int main(int argc, char** argv)
{
    // Buffers from 128 KiB up (a sound file read whole, its decoded
    // samples) are mapped and go back to the system when freed. By default
    // glibc raises that bound to the largest block freed so far, after which
    // such buffers come from the heap and leave it fragmented: the resident
    // memory crept up by a megabyte over the first thousand route sets.
    mallopt(M_MMAP_THRESHOLD, 128 * 1024);
    // Read before QApplication, which needs a display and aborts without
    // one: help, the version and a refusal are answered with or without.
    ParsedCommandLine parsed = parseCommandLine(argumentsOf(argc, argv));
    if (parsed.action != ParsedCommandLine::Action::Run)
        return answer(parsed);
    if (!parsed.request.sendCommand.isEmpty())
        return send(argc, argv, parsed.request.sendCommand);
    if (parsed.request.gtfs && !importGtfsRoute(QFileInfo(QString::fromLocal8Bit(argv[0])).fileName(), parsed.request))
        return 1;

    startFontConfigPreload();  // overlaps the connection to the display
    QApplication qt(argc, argv);
    startImageFormatPreload();  // overlaps the making of the windows
    installQtTranslations();
    installFontSubstitutions();
    // The control panel is a tool window and the display window has no
    // close button: only the panel's confirmed close ends the program.
    QApplication::setQuitOnLastWindowClosed(false);
    // One board per user and settings file: a board already running takes
    // this command line, and this start ends. Connecting to the bus takes
    // about a millisecond of waiting, so it runs on a thread of its own
    // while the windows are made (not shown: that waits for the answer).
    std::future<remote::Claim> asked = std::async(std::launch::async, claimName, std::cref(parsed.request));
    BoardApp app{makeControlPanel};
    makeBoardWindows();
    const remote::Claim claim = asked.get();
    if (claim == remote::Claim::Taken) {
        const QStringList arguments = argumentsOf(argc, argv);
        const remote::CallOutcome outcome = remote::handOverCommandLine(files::programBaseName(), arguments);
        return report(outcome);
    }
    remote::installRemote(board::controlPanel(), claim, applyHandedOver);
    watchStartupPaint();
    startBoard();
    applyRunRequest(parsed.request);
    startBenchControl();
    return qt.exec();
}
