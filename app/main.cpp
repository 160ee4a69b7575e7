// The fare board simulator: answers its command line, then starts the board
// and runs until the control panel ends it.
#include "app/BenchControl.h"
#include "app/CommandLine.h"
#include "app/RunRequestApply.h"
#include "core/BoardApp.h"
#include "core/Lifecycle.h"
#include "panel/ControlPanel.h"
#include "platform/FontConfigPreload.h"
#include "platform/Fonts.h"
#include "platform/QtTranslations.h"

#include <QApplication>
#include <cstdio>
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

// Help and the version need no window system: they are answered before one
// is asked for, so that they work without a display.
int answerWithoutWindows(int argc, char** argv)
{
    QCoreApplication core(argc, argv);
    installQtTranslations();
    return answer(parseCommandLine(QCoreApplication::arguments()));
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
    if (asksForHelpOrVersion(argumentsOf(argc, argv)))
        return answerWithoutWindows(argc, argv);

    startFontConfigPreload();  // overlaps the connection to the display
    QApplication qt(argc, argv);
    installQtTranslations();
    // Checked after Qt has taken its own options (-platform, -style) away.
    const ParsedCommandLine parsed = parseCommandLine(QCoreApplication::arguments());
    if (parsed.action != ParsedCommandLine::Action::Run)
        return answer(parsed);

    installFontSubstitutions();
    // The control panel is a tool window and the display window has no
    // close button: only the panel's confirmed close ends the program.
    QApplication::setQuitOnLastWindowClosed(false);
    BoardApp app{makeControlPanel};
    watchStartupPaint();
    startBoard();
    applyRunRequest(parsed.request);
    startBenchControl();
    return qt.exec();
}
