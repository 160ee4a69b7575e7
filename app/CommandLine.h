#pragma once
// The program's command line: help, the version, folders used for this run
// in place of the options' folders, and a route set right after start-up.
// This unit parses and checks; applying a parsed command line to the board
// is the start-up's business.
#include <QString>
#include <QStringList>
#include <optional>

// A route entered as if typed on the keypad: up to five digits of route and
// up to three of section (empty when not given, which the route set reads
// as section 1).
struct StartRoute {
    QString route;
    QString section;
};

// What a run is asked to use instead of the options; empty folders mean
// "the options' own".
struct RunRequest {
    QString fareDir;
    QString tapeDir;
    std::optional<StartRoute> startRoute;
};

struct ParsedCommandLine {
    enum class Action { Run, ShowHelp, ShowVersion, Refuse };
    Action action = Action::Run;
    RunRequest request;  // for Run
    QString text;        // the help, the version or the message of a refusal
    // 0 for a run, help and the version; 2 for a refused command line.
    int exitCode() const { return action == Action::Refuse ? 2 : 0; }
};

// arguments as QCoreApplication::arguments() gives them: the program first.
// Help and the version win over anything else on the line.
ParsedCommandLine parseCommandLine(const QStringList& arguments);

// Whether a raw argument list asks for help or the version, so that it can
// be answered before a window system is asked for (no display needed).
bool asksForHelpOrVersion(const QStringList& arguments);
